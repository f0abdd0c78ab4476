#pragma once

#include <memory>
#include <string>

#include "framework/core/social/SocialPlatform.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

namespace Tamlib {

// A user of a social service: the signed-in player, a guest or a friend.
class SocialUser {
 public:
  using ePlatform = SocialPlatform::ePlatform;

  SocialUser(ePlatform platform, std::string id, std::string name, std::string imageUrl, bool isBot);
  // A user whose photo is already there: no image address, no texture.
  SocialUser(ePlatform platform, std::string id, std::string name, std::shared_ptr<engine::Sprite> profilePhotoSprite,
             bool isBot);

  ePlatform platform() const { return m_platform; }
  const std::string& id() const { return m_id; }
  const std::string& name() const { return m_name; }
  // Empty when the service gives none.
  const std::string& imageUrl() const { return m_imageUrl; }
  const std::shared_ptr<engine::Texture2D>& profilePhotoTexture2D() const { return m_profilePhotoTexture2D; }
  const std::shared_ptr<engine::Sprite>& profilePhotoSprite() const { return m_profilePhotoSprite; }
  bool isBot() const { return m_isBot; }

  // Keeps the texture and, when there is one, makes the sprite from it.
  void setProfilePhotoTexture2D(std::shared_ptr<engine::Texture2D> texture);

 private:
  void setProfilePhotoSprite();

  ePlatform m_platform;
  std::string m_id;
  std::string m_name;
  std::string m_imageUrl;
  std::shared_ptr<engine::Texture2D> m_profilePhotoTexture2D;
  std::shared_ptr<engine::Sprite> m_profilePhotoSprite;
  bool m_isBot;
};

}  // namespace Tamlib
