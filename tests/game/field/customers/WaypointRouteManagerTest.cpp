#include "game/field/customers/WaypointRouteManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "game/field/customers/Waypoint.h"
#include "game/field/customers/WaypointRoute.h"

namespace {

// The route A -> B -> C, a branch from B to S, and X on a route of its own.
class WaypointGraph {
 public:
  WaypointGraph() {
    route = engine::GameObject::create("Route")->addComponent<WaypointRoute>();
    for (const char* name : {"A", "B", "C"}) route->addWaypoint(make(name));
    points["A"]->setNextWayPoint(points["B"]);
    points["B"]->setNextWayPoint(points["C"]);
    points["B"]->addNewRouteWaypoint(make("S"));
    make("X");
  }

  Waypoint* make(const std::string& name) {
    auto* point = engine::GameObject::create(name)->addComponent<Waypoint>();
    point->transform()->setPosition({static_cast<float>(points.size()), 0.0f, 0.0f});
    points[name] = point;
    return point;
  }

  std::string path(const std::string& from, const std::string& to) {
    std::string text;
    for (const Waypoint* point : WaypointRouteManager::findPathBFS(points[from], points[to])) {
      text += point->gameObject()->name();
    }
    return text;
  }

  engine::RuntimeScope scope;
  WaypointRoute* route = nullptr;
  std::map<std::string, Waypoint*> points;
};

struct SearchCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> earlier;  // searches run first
  const char* from;
  const char* to;
  const char* path;
};

const SearchCase kSearches[] = {
    {"AlongTheRoute", {}, "A", "C", "ABC"},
    {"IntoTheBranch", {}, "A", "S", "ABS"},
    {"FromTheMiddle", {}, "B", "C", "BC"},
    {"ToItself", {}, "X", "X", "X"},
    {"UnreachableEndAlone", {}, "S", "C", "C"},
    {"AgainstTheRoute", {}, "C", "A", "A"},
    // C still remembers B from the earlier search; this one never reaches C.
    {"StaleLinksOfAnEarlierSearchDoNotCount", {{"A", "C"}}, "S", "C", "C"},
    // B was reached from A before; a search starting at B begins there.
    {"AStartReachedEarlierStillBeginsThePath", {{"A", "C"}}, "B", "C", "BC"},
    {"ABranchEndReachedEarlier", {{"A", "S"}}, "X", "S", "S"},
};

class WaypointSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(WaypointSearchTest, FindsTheShortestPathOfThisSearchOnly) {
  const SearchCase& c = GetParam();
  WaypointGraph graph;
  for (const auto& [from, to] : c.earlier) graph.path(from, to);
  EXPECT_EQ(graph.path(c.from, c.to), c.path);
}

INSTANTIATE_TEST_SUITE_P(Waypoints, WaypointSearchTest, ::testing::ValuesIn(kSearches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WaypointSearch, OfEquallyShortPathsTheRouteComesBeforeBranchesAndBranchesInOrder) {
  WaypointGraph graph;
  // Two ways of two links from A to D: along the route over B, and over the branch S.
  Waypoint* d = graph.make("D");
  graph.points["C"]->setNextWayPoint(nullptr);
  graph.points["B"]->setNextWayPoint(d);
  graph.points["A"]->addNewRouteWaypoint(graph.points["S"]);
  graph.points["S"]->setNextWayPoint(d);
  EXPECT_EQ(graph.path("A", "D"), "ABD");

  // Two branches of A, both reaching E in two links: the first listed wins.
  Waypoint* e = graph.make("E");
  Waypoint* f = graph.make("F");
  graph.points["A"]->setNextWayPoint(nullptr);
  graph.points["A"]->addNewRouteWaypoint(f);
  graph.points["S"]->addNewRouteWaypoint(e);
  f->setNextWayPoint(e);
  EXPECT_EQ(graph.path("A", "E"), "ASE");
}

TEST(WaypointSearch, ThePositionsAreThoseOfThePathsWaypoints) {
  WaypointGraph graph;
  graph.points["S"]->transform()->setPosition({5.0f, 0.0f, -2.0f});
  EXPECT_EQ(WaypointRouteManager::findVectorPathBFS(graph.points["A"], graph.points["S"]),
            (std::vector<engine::Vector3>{{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {5.0f, 0.0f, -2.0f}}));
  EXPECT_TRUE(WaypointRouteManager::findVectorPathBFS(nullptr, graph.points["S"]).empty());
}

TEST(WaypointSearch, CollectRoutesTakesTheActiveRoutes) {
  WaypointGraph graph;
  auto* hidden = engine::GameObject::create("Hidden")->addComponent<WaypointRoute>();
  hidden->gameObject()->setActive(false);
  WaypointRouteManager* manager = WaypointRouteManager::instance();
  manager->collectRoutes();
  ASSERT_EQ(manager->routes().size(), 1u);
  EXPECT_EQ(manager->routes()[0].get(), graph.route);
}

}  // namespace
