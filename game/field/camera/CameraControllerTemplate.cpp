/*
 * Builds the camera side of the field and hands it to the game: the main camera rig, the
 * controller with its default virtual camera, and the view points with a virtual camera each. The
 * rig comes first because the controller is wired to its components. Both kinds of virtual camera
 * share one helper and start inactive, and the rig and the view points are aimed by the same
 * placement function.
 */
#include <string>

#include "engine/base/Format.h"
#include "engine/motion/FocusCamera.h"
#include "engine/motion/TouchCamera.h"
#include "engine/motion/TouchInputController.h"
#include "engine/motion/VirtualCamera.h"
#include "engine/motion/VirtualCameraBrain.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Camera.h"
#include "game/field/camera/CameraController.h"
#include "game/field/camera/ViewPoint.h"
#include "game/field/camera/ViewPointDeco.h"
#include "game/field/camera/ViewPointSystem.h"
#include "game/field/root/CoreGame.h"
#include "game/field/root/FieldTemplates.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kPitch = 50.0f;          // degrees the cameras look down
constexpr int kDefaultPriority = 10;     // the default virtual camera
constexpr int kViewPointPriority = 20;   // a viewed point wins over the default camera

// Places an object at `distance` units from `target`, looking at it at the field's pitch.
void lookAt(engine::Transform& at, Vector3 target, float distance, float yaw = 0.0f) {
  // The rotation is set first because forward() depends on it. At a pitch of 50 degrees the camera
  // ends up distance * sin 50 above the target and distance * cos 50 behind it: for 70 units,
  // about 53.6 up and 45.0 back. The yaw swings it around the target without changing its height.
  at.setEulerAngles({kPitch, yaw, 0.0f});
  at.setPosition(target - at.forward() * distance);
}

// Adds a child object holding a virtual camera. Its pose is left to the caller: view points aim
// theirs, while the default camera stays unposed here.
engine::VirtualCamera& virtualCamera(GameObject& parent, std::string_view name, int priority) {
  GameObject& object = FieldTemplates::child(parent, name, {});
  auto* vcam = object.addComponent<engine::VirtualCamera>();
  vcam->setPriority(priority);
  vcam->setFieldOfView(40.0f);
  // Inactive until a mode or a view calls the shot up.
  object.setActive(false);
  return *vcam;
}

// One row of the table below. The id is both the key in the system and the end of the object's
// name, so it must be unique.
struct ViewPointSite {
  int id;
  int decoId;  // 0: a plain view point
  Vector3 target;
  float distance;
  float yaw;
};

// The harbour from the pier, the market, and two decorations from close by.
constexpr ViewPointSite kViewPoints[] = {
    {1, 0, {0.0f, 0.0f, -10.0f}, 45.0f, 0.0f},
    {2, 0, {0.0f, 0.0f, 15.0f}, 35.0f, 30.0f},
    {3, 1, {-45.0f, 0.0f, 30.0f}, 20.0f, -20.0f},
    {4, 6, {45.0f, 0.0f, 30.0f}, 20.0f, 20.0f},
};

ViewPointSystem& buildViewPoints() {
  GameObject* root = GameObject::create("ViewPointSystem");
  TemplateBuild build(*root);
  auto* system = root->addComponent<ViewPointSystem>();
  for (const ViewPointSite& site : kViewPoints) {
    GameObject& object = FieldTemplates::child(*root, engine::format("ViewPoint_{0}", site.id), site.target);
    ViewPoint* viewPoint = nullptr;
    // Rows 3 and 4 carry decoration ids 1 and 6 and get the decoration kind. Both kinds are
    // handled as a ViewPoint from here on, so the camera and the registration are the same for
    // either.
    if (site.decoId != 0) {
      auto* deco = object.addComponent<ViewPointDeco>();
      deco->setDecoId(site.decoId);
      viewPoint = deco;
    } else {
      viewPoint = object.addComponent<ViewPoint>();
    }
    engine::VirtualCamera& vcam = virtualCamera(object, "VCam", kViewPointPriority);
    // Aims the camera at the row's target, the same point where the view point object was placed.
    // Row 2, at 35 units, hangs about 26.8 above it.
    lookAt(*vcam.transform(), site.target, site.distance, site.yaw);
    viewPoint->setVcam(&vcam);
    system->viewPoints().add(site.id, viewPoint);
  }
  return *system;
}

}  // namespace

void FieldTemplates::buildCamera(CoreGame& game) {
  GameObject* rig = GameObject::create("Main Camera");
  TemplateBuild rigBuild(*rig);
  rig->setTag(engine::Camera::MainCameraTag);
  lookAt(*rig->transform(), {0.0f, 0.0f, 10.0f}, 70.0f);
  auto* camera = rig->addComponent<engine::Camera>();
  camera->setFieldOfView(40.0f);
  camera->setFarClipPlane(1000.0f);
  auto* input = rig->addComponent<engine::TouchInputController>();
  auto* touch = rig->addComponent<engine::TouchCamera>();
  touch->setZoomLimits(25.0f, 120.0f);
  touch->setBoundaryMin({-60.0f, -40.0f});
  touch->setBoundaryMax({60.0f, 60.0f});
  auto* focus = rig->addComponent<engine::FocusCamera>();
  focus->setTransitionDuration(1.0f);
  rig->addComponent<engine::VirtualCameraBrain>()->setDefaultBlendTime(1.0f);

  GameObject* controllerObject = GameObject::create("CameraController");
  TemplateBuild controllerBuild(*controllerObject);
  auto* controller = controllerObject->addComponent<CameraController>();
  controller->setTouchInputController(input);
  // The controller finds the main camera and the brain on this component's object, so the camera,
  // the touch camera and the brain have to stay on one object.
  controller->setTouchCamera(touch);
  controller->setFocusCamera(focus);
  // A child of the controller's object, not of the rig, so moving the main camera does not drag
  // the default shot along.
  controller->setDefaultVcam(&virtualCamera(*controllerObject, "DefaultVCam", kDefaultPriority));
  game.setCameraController(controller);

  game.setViewPointSystem(&buildViewPoints());
}
