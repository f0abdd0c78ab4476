#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Body;
class GameObject;
class Mesh;
class PathFollower;
class RectTransform;
class SpriteRenderer;
class Steering;
class Transform;
struct Color;
struct Vector2;
struct Vector3;
}  // namespace engine
class CoreGame;

// The harbour's templates (what an editor would have saved: pooled models and overlays,
// the prestige scenery and the field scene), registered under their resource paths. Each
// builder lives in a ...Template.cpp beside the class it builds.
class FieldTemplates {
 public:
  // Registers every one of them; later calls do nothing.
  static void registerAll();

  // Defined in the ...Template.cpp files.
  static void registerCharacterModels();
  static void registerAnglerModels();
  static void registerCarModels();
  static void registerCartModels();
  static void registerShipModels();
  static void registerOverlays();
  static void registerTextEffects();
  static void registerPrestigeScenery();
  static void registerShipTemplate();
  static void registerTransporterTemplate();
  static void registerCustomerTemplate();
  static void registerAdCustomerTemplate();
  static void registerFieldScene();
  // The opening cartoon's cut scene, which the cartoon scene places.
  static void registerCutScenes();
  static constexpr std::string_view CartoonCutScenePath = "CutScene/CartoonCutScene";

  // Parts of the field scene, each built beside the classes it places.
  // The twelve decoration sites, added to the root's map.
  static void buildDecorations(CoreGame& game);
  // The touch rig on the main camera, the camera controller with its inactive default
  // virtual camera, and the view points, handed to the root.
  static void buildCamera(CoreGame& game);
  // The field's cut scenes (the reveals, the entry and the prestige), inactive, named as the
  // CutScene rows that play them.
  static void buildCutScenes();
  // Clouds, the volleyball players and the turning scenery.
  static void buildScenery();

  // The field scene's contents of each kind (FieldLayout says where), added to the root's
  // maps; defined beside their classes.
  static void buildFishingSpots(CoreGame& game);
  static void buildDeliveries(CoreGame& game);
  static void buildStalls(CoreGame& game);

  // The field scene's traffic (roads, the entrance, the spawners, the ad car and the ad gold
  // offer), handed to the root; its market lane passes the waypoints of the root's stalls.
  static void buildTraffic(CoreGame& game);

  // Parts the builders share.
  // A child object at a local position.
  static engine::GameObject& child(engine::GameObject& parent, std::string_view name, engine::Vector3 localPosition);
  // A UI child of that size, centred on its parent.
  static engine::RectTransform& uiChild(engine::GameObject& parent, std::string_view name, engine::Vector2 size);
  // Makes the object a UI object of that size.
  static engine::RectTransform& makeRect(engine::GameObject& object, engine::Vector2 size);
  // What every moving field object is made of: a body moved in fixed steps, the steering
  // that drives it, a path follower looking `lookAhead` ahead, and the overlays' anchor
  // "UILocation" at `uiHeight` above it.
  struct Mover {
    engine::Body* body;
    engine::Steering* steering;
    engine::PathFollower* follower;
    engine::Transform* uiLocation;
  };
  static Mover mover(engine::GameObject& root, float lookAhead, float uiHeight);
  // A plain marker in the world: a sprite renderer of that colour, which the screen draws as
  // a disc with the object's name while there is no art.
  static engine::SpriteRenderer& marker(engine::GameObject& object, engine::Color color);
  // A box of that size centred on its object's origin (its eight corners), for the meshes of
  // models and their shadow sources.
  static std::shared_ptr<engine::Mesh> boxMesh(engine::Vector3 size);
};

// Holds a template's root inactive while its builder runs, as an editor's saved object has
// its values before its components wake; the root is active again when the scope ends.
class TemplateBuild {
 public:
  explicit TemplateBuild(engine::GameObject& root);
  ~TemplateBuild();
  TemplateBuild(const TemplateBuild&) = delete;
  TemplateBuild& operator=(const TemplateBuild&) = delete;

 private:
  engine::GameObject& m_root;
};
