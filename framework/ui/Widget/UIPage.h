#pragma once

#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIPanel.h"

namespace Tamlib {

// One of a page panel's previous/next buttons: usable, with its icon shown, or not.
struct UIPageButton {
  virtual ~UIPageButton() = default;
  virtual void setActive(bool isActive);

  engine::Button* button = nullptr;
  engine::GameObject* icon = nullptr;
};

// The page points: copies of the first point spread evenly over their parent's width.
struct UIPageNavigation {
  void createPoints(int pageCount);
  // Every point in the off colour, the one at pointIndex in the on colour.
  void setActivePoint(int pointIndex);

  engine::Color onColor = engine::Color::white();
  engine::Color offColor = engine::Color::white();
  engine::RectTransform* pointParent = nullptr;
  engine::Image* instancePoint = nullptr;
  std::vector<engine::Image*> points;
};

// A paged panel over a list of page ids, with page points and previous/next buttons.
// T is UIPageButton or a type derived from it.
template <class T = UIPageButton>
class UIPage : public UIPanel {
 public:
  using UIPanel::initialize;

  // Keeps the list itself (not a copy); no page is selected until setPage.
  virtual void initialize(std::shared_ptr<std::vector<int>> pageIds) {
    m_pageIds = std::move(pageIds);
    m_navigation.createPoints(pageCount());
  }
  virtual void onPrev() { setPage(m_curPageIndex - 1); }
  virtual void onNext() { setPage(m_curPageIndex + 1); }
  // False, and nothing changes, for an index outside the pages.
  virtual bool setPage(int pageIndex) {
    if (pageIndex < 0 || pageIndex >= pageCount()) return false;
    m_curPageIndex = pageIndex;
    setActivePoint(pageIndex);
    setInteractableButons(pageIndex);
    return true;
  }

  void setName(const std::string& name) {
    if (m_name) m_name->setText(name);
  }
  bool isFirstPage(int pageIndex) const { return pageIndex == 0; }
  bool isLastPage(int pageIndex) const { return pageIndex + 1 == pageCount(); }
  void setActivePoint(int pointIndex) { m_navigation.setActivePoint(pointIndex); }
  void setPrevActive(bool isActive) { m_prev.setActive(isActive); }
  void setNextActive(bool isActive) { m_next.setActive(isActive); }
  int curPageIndex() const { return m_curPageIndex; }
  int pageCount() const { return m_pageIds ? static_cast<int>(m_pageIds->size()) : 0; }

  UIPageNavigation m_navigation;
  engine::Text* m_name = nullptr;
  T m_prev;
  T m_next;

 private:
  void setInteractableButons(int pageIndex) {
    setPrevActive(pageIndex - 1 >= 0);
    setNextActive(pageIndex + 1 < pageCount());
  }

  std::shared_ptr<std::vector<int>> m_pageIds;
  int m_curPageIndex = 0;
};

}  // namespace Tamlib
