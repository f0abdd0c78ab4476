/*
 * Passes links to the platform's URL opener; for a store page the package name is appended to the
 * address as it stands.
 */
#include "framework/core/helpers/ApplicationHelper.h"

#include "engine/runtime/Application.h"

namespace Tamlib {

void ApplicationHelper::openMarket(std::string_view packageName) {
  engine::Application::openURL("market://details?id=" + std::string(packageName));
}

void ApplicationHelper::openUrl(std::string url) { engine::Application::openURL(std::move(url)); }

}  // namespace Tamlib
