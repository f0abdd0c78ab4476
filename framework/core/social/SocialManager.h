#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/base/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/core/social/SocialPlatform.h"
#include "framework/core/social/SocialUser.h"

namespace Tamlib {

// The social manager: one platform object per service type, each a child object of the
// manager's (so they live across scene loads with it), and a guest user. Every operation
// on a type without a platform answers at once with a neutral value. T derives from
// SocialManager<T>.
template <class T>
class SocialManager : public MonoSingleton<T> {
 public:
  using ePlatform = SocialPlatform::ePlatform;
  using UserPtr = SocialPlatform::UserPtr;

  // A new object named after P under the manager's, at local position zero, with a P on it,
  // registered under its type; then its initialize runs with the callback. A second platform
  // of a type already registered is an error: logged, the new object destroyed, none.
  template <class P>
  P* createPlatform(SocialPlatform::InitCallback callback) {
    P* platform = createSocialObject<P>();
    ePlatform key = platform->type();
    if (m_platforms.count(key) != 0) {
      engine::Log::error("SocialManager: a platform of type " + std::to_string(static_cast<int>(key)) +
                         " exists already; " + engine::typeName<P>() + " is not registered");
      engine::Object::destroyImmediate(platform->gameObject());
      return nullptr;
    }
    m_platforms.emplace(key, engine::Ref<SocialPlatform>(platform));
    platform->initialize(std::move(callback));
    return platform;
  }
  // The platform of that type when it is a P.
  template <class P>
  P* getPlatform(ePlatform type) const {
    return dynamic_cast<P*>(platform(type));
  }
  bool existPlatform(ePlatform type) const { return platform(type) != nullptr; }
  bool isLoggedIn(ePlatform type) const {
    SocialPlatform* found = platform(type);
    return found && found->isLoggedIn();
  }
  bool isInitialized(ePlatform type) const {
    SocialPlatform* found = platform(type);
    return found && found->isInitialized();
  }
  UserPtr getUser(ePlatform type) const {
    SocialPlatform* found = platform(type);
    return found ? found->user() : nullptr;
  }
  void stopDownloadFriendProfilePhotosCoroutin(ePlatform type) {
    if (SocialPlatform* found = platform(type)) found->stopDownloadFriendProfilePhotosCoroutin();
  }
  // The guest becomes a new user (Guest, "guest", "guest", no image address, not a bot).
  void loginGuest() { m_guest = std::make_shared<SocialUser>(ePlatform::Guest, "guest", "guest", std::string(), false); }
  const UserPtr& guest() const { return m_guest; }

  // The platform's login; no platform: (false, "") at once.
  virtual void login(ePlatform type, SocialPlatform::LoginCallback callback) {
    if (SocialPlatform* found = platform(type)) {
      found->login(std::move(callback));
    } else if (callback) {
      callback(false, {});
    }
  }
  virtual void logout(ePlatform type) {
    if (SocialPlatform* found = platform(type)) found->logout();
  }
  // The platform's download; no platform: (none, 0, 0, 0.0) at once.
  virtual void downloadFriendProfilePhotos(ePlatform type, engine::Object* caller, int downloadCount,
                                           SocialPlatform::ProgressCallback callback) {
    if (SocialPlatform* found = platform(type)) {
      found->downloadFriendProfilePhotos(caller, downloadCount, std::move(callback));
    } else if (callback) {
      callback(nullptr, 0, 0, 0.0f);
    }
  }

 protected:
  template <class P>
  P* createSocialObject() {
    engine::GameObject* object = engine::GameObject::create(engine::typeName<P>(), this->gameObject()->transform());
    object->transform()->setLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    return object->addComponent<P>();
  }

  SocialPlatform* platform(ePlatform type) const {
    auto found = m_platforms.find(type);
    return found == m_platforms.end() ? nullptr : found->second.get();
  }

  std::map<ePlatform, engine::Ref<SocialPlatform>> m_platforms;
  UserPtr m_guest;
};

}  // namespace Tamlib
