/*
 * Creates a user with either an image address or a ready sprite, and turns a texture that is set
 * later into the sprite.
 */
#include "framework/core/social/SocialUser.h"

#include <utility>

#include "engine/ui/Sprite.h"
#include "framework/core/helpers/GraphicHelper.h"

namespace Tamlib {

// Both photo pointers start null here.
SocialUser::SocialUser(ePlatform platform, std::string id, std::string name, std::string imageUrl, bool isBot)
    : m_platform(platform), m_id(std::move(id)), m_name(std::move(name)), m_imageUrl(std::move(imageUrl)), m_isBot(isBot) {}

SocialUser::SocialUser(ePlatform platform, std::string id, std::string name,
                       std::shared_ptr<engine::Sprite> profilePhotoSprite, bool isBot)
    : m_platform(platform),
      m_id(std::move(id)),
      m_name(std::move(name)),
      m_profilePhotoSprite(std::move(profilePhotoSprite)),
      m_isBot(isBot) {}

void SocialUser::setProfilePhotoTexture2D(std::shared_ptr<engine::Texture2D> texture) {
  m_profilePhotoTexture2D = std::move(texture);
  // Must follow the assignment, because the sprite is built from the member.
  setProfilePhotoSprite();
}

void SocialUser::setProfilePhotoSprite() {
  // A null texture keeps the earlier sprite, so clearing the texture does not clear the picture.
  if (m_profilePhotoTexture2D) m_profilePhotoSprite = GraphicHelper::texture2DToSprite(m_profilePhotoTexture2D);
}

}  // namespace Tamlib
