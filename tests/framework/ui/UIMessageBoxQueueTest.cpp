/*
 * Drives message boxes through the window manager, and a queue that opens windows one after
 * another. The fixture registers a template that builds the box and its parts in code, so a test
 * can open it by path, press its buttons and compare the recorded callbacks. The queue test moves
 * time by hand, because the queue learns that a window has closed by polling.
 */
#include <gtest/gtest.h>

#include "framework/ui/UIMessageBox.h"
#include "framework/ui/UIWindowQueue.h"
#include "WindowFixture.h"

namespace Tamlib::testing {
namespace {

constexpr const char* MessageBoxPath = "UI/Window/MessageBox/MessageBox";

class UIMessageBoxTest : public ::testing::Test, public WindowFixture {
 protected:
  UIMessageBoxTest() {
    paths.push_back(MessageBoxPath);
    engine::Templates::add(MessageBoxPath, [](engine::GameObject& root) {
      root.addComponent<engine::RectTransform>();
      auto* box = root.addComponent<UIMessageBox>();
      auto part = [&](const char* name) {
        engine::GameObject* object = engine::GameObject::create(name, root.transform());
        object->addComponent<engine::RectTransform>();
        return object;
      };
      engine::GameObject* ok = part("Ok");
      // Ok gets a Text child while Cancel stays bare. The first test needs both forms: one label
      // to change and one button where setCancel finds nothing to write to.
      engine::GameObject* label = engine::GameObject::create("Label", ok->transform());
      label->addComponent<engine::Text>();
      box->setParts(part("Bg"), part("OkCenter"), ok, part("Cancel"), part("Title")->addComponent<engine::Text>(),
                    part("Body")->addComponent<engine::Text>());
    });
    manager = TestUIManager::instance();
    manager->initialize("RootCanvas", "MessageBoxCanvas", "ScreenBlock");
  }
  engine::GameObject* part(UIMessageBox* box, const char* name) {
    return box->transform()->find(name)->gameObject();
  }

  TestUIManager* manager;
  std::vector<std::string> calls;
};

TEST_F(UIMessageBoxTest, TypeShowsItsButtonsAndOkRunsAfterTheClose) {
  UIMessageBoxCreateData data;
  data.isMessageBox = true;
  data.type = UIMessageBox::eType::OkCancel;
  data.title = "Update";
  data.body = "A new version is out.";
  data.closeLastCallback = [&] { calls.push_back("closed"); };
  data.okCallback = [&] { calls.push_back("ok"); };
  data.cancelCallback = [&] { calls.push_back("cancel"); };
  auto* box = manager->openWindow<UIMessageBox>(MessageBoxPath, data);
  ASSERT_TRUE(box);
  // The data has isMessageBox set, and the box is expected under the message box canvas rather
  // than the root one.
  EXPECT_EQ(box->transform()->parent(), messageBoxCanvas->transform());
  EXPECT_TRUE(part(box, "Ok")->activeSelf());
  EXPECT_TRUE(part(box, "Cancel")->activeSelf());
  EXPECT_FALSE(part(box, "OkCenter")->activeSelf());
  EXPECT_EQ(part(box, "Title")->getComponent<engine::Text>()->text(), "Update");
  EXPECT_EQ(part(box, "Body")->getComponent<engine::Text>()->text(), "A new version is out.");
  box->setOk("Update now");
  box->setCancel("Later");  // no label under Cancel: nothing
  EXPECT_EQ(part(box, "Ok")->getComponentInChildren<engine::Text>()->text(), "Update now");
  box->onOk();
  box->onCancel();  // a second close is ignored
  // The close callback comes before the Ok callback, so an Ok handler already runs with the box
  // closed. There is no "cancel" entry because onOk had used up the single close.
  EXPECT_EQ(calls, (std::vector<std::string>{"closed", "ok"}));
  EXPECT_FALSE(manager->existWindow("MessageBox"));
}

TEST_F(UIMessageBoxTest, PlainCreateDataIsRefused) {
  UIWindowCreateData plain;
  // The box needs UIMessageBoxCreateData. A plain base object fails with std::bad_cast, the
  // exception of a failed dynamic_cast to a reference.
  EXPECT_THROW(manager->openWindow<UIMessageBox>(MessageBoxPath, plain), std::bad_cast);
}

// Opens window names by id through the manager.
class NamedWindowQueue : public UIWindowQueue {
 public:
  TestUIManager* manager = nullptr;
  std::vector<int> opened;

 protected:
  // The id is used as an index into TemplateNames, here and in existWindow, so both must look up
  // the same window and the id must lie within that table.
  void openWindow(QueueData& data) override {
    opened.push_back(data.resourceId);
    manager->openWindow<TestWindow>(WindowFixture::pathOf(WindowFixture::TemplateNames[data.resourceId]),
                                    *data.createData);
  }
  bool existWindow(int resourceId) override {
    return manager->existWindow(WindowFixture::TemplateNames[resourceId]);
  }
};

TEST_F(UIMessageBoxTest, WindowQueueOpensTheNextOnceTheOneBeforeHasClosed) {
  NamedWindowQueue queue;
  queue.manager = manager;
  queue.initialize(manager);
  queue.enqueue(1, std::make_shared<UIWindowCreateData>());
  queue.enqueue(2, std::make_shared<UIWindowCreateData>());
  // The first entry opens inside enqueue, before any frame has run; the second waits.
  EXPECT_EQ(queue.opened, std::vector<int>{1});
  engine::Runtime::advance(0.5f, 1.0f / 32.0f);
  EXPECT_EQ(queue.opened, std::vector<int>{1});
  manager->getWindow<TestWindow>("AWindow")->close();
  engine::Runtime::advance(0.125f, 1.0f / 32.0f);  // the next poll sees it closed
  EXPECT_EQ(queue.opened, (std::vector<int>{1, 2}));
  EXPECT_TRUE(manager->existWindow("BWindow"));
  queue.Dispose();
  EXPECT_EQ(queue.count(), 0);
  queue.enqueue(3, std::make_shared<UIWindowCreateData>());
  // The entry added after Dispose still opened its window at once, so there is one to close here.
  // The entry itself stays counted, since nothing polls to notice the close.
  manager->getWindow<TestWindow>("ToastWindow")->close();
  engine::Runtime::advance(0.5f, 1.0f / 32.0f);
  EXPECT_EQ(queue.count(), 1);  // no polling any more
}

}  // namespace
}  // namespace Tamlib::testing
