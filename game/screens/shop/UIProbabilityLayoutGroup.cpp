/*
 * Registers the template for one line of the draw chances: two labels on the root, handed to the
 * line's component.
 */
#include "game/screens/shop/UIProbabilityLayoutGroup.h"

#include <string>

#include "engine/assets/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/shop/UIProbabilityLayoutGroupItem.h"

void UIProbabilityLayoutGroup::registerItemTemplate() {
  const std::string path(ItemPath);
  // A second call ends here and the first builder stays.
  if (engine::Templates::find(path)) return;
  // A 700 x 80 line: the grade on the left, the chance on the right.
  engine::Templates::add(path, [](engine::GameObject& root) {
    // Both labels fit the 700 width: the grade covers x from -350 to 50, the chance from 95 to
    // 345.
    root.addComponent<engine::RectTransform>()->setSizeDelta({700.0f, 80.0f});
    auto* line = root.addComponent<UIProbabilityLayoutGroupItem>();
    line->setLineLayout(WindowLayout::label(root, "TextDesc", {400.0f, 70.0f}, {-150.0f, 0.0f}, 36),
                        WindowLayout::label(root, "TextProbability", {250.0f, 70.0f}, {220.0f, 0.0f}, 36));
  });
}
