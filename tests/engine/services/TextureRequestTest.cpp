/*
 * Checks a picture request that downloads a few bytes per frame and then decodes them into a
 * texture. Responses are canned in WebRequest by address, and each runtime step moves the request
 * on. Success and failure are both seen by polling isDone, after which the error text and the
 * texture tell which it was.
 */
#include "engine/services/TextureRequest.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/services/WebRequest.h"

namespace {

// One red pixel away from the middle shows whether the picture was flipped: with its rows reversed
// it would be at (1, 0).
std::vector<std::uint8_t> pngBytes() {
  engine::Texture2D picture(4, 3);
  picture.setPixel(1, 2, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  return picture.encodeToPNG();
}

class TextureRequestTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::WebRequest::clearResponses(); }
  engine::RuntimeScope m_runtime;
};

TEST_F(TextureRequestTest, ThePictureArrivesOverFramesWithProgress) {
  std::vector<std::uint8_t> body = pngBytes();
  engine::WebRequest::setResponse("https://pictures.example/a.png", {"", body});
  // Rounded up so that three frames are enough: 100 bytes would give 34 a frame, while 33 would
  // need a fourth.
  engine::TextureRequest::setBytesPerFrame((body.size() + 2) / 3);  // three frames
  engine::TextureRequest request("https://pictures.example/a.png");

  std::vector<float> progress;
  while (!request.isDone() && progress.size() < 10) {
    progress.push_back(request.downloadProgress());
    engine::Runtime::step(0.1f);
  }
  // Progress is sampled before each step, so the samples are nothing, about a third and about two
  // thirds. The finished value is read after the loop.
  ASSERT_EQ(progress.size(), 3u);
  EXPECT_EQ(progress[0], 0.0f);
  EXPECT_GT(progress[2], progress[1]);
  EXPECT_LT(progress[2], 1.0f);
  EXPECT_EQ(request.downloadProgress(), 1.0f);
  EXPECT_EQ(request.error(), "");
  ASSERT_NE(request.texture(), nullptr);
  EXPECT_EQ(request.texture()->width(), 4);
  EXPECT_EQ(request.texture()->getPixel(1, 2), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
}

TEST_F(TextureRequestTest, FailuresEndInALaterFrameWithTheirReason) {
  // This download succeeds, but its two bytes are no picture, so decoding fails. The other address
  // has no response at all.
  engine::WebRequest::setResponse("https://pictures.example/text", {"", {'h', 'i'}});
  for (const char* url : {"https://pictures.example/missing", "https://pictures.example/text"}) {
    SCOPED_TRACE(url);
    engine::TextureRequest request(url);
    // Even a request that is bound to fail is not done before a frame has run.
    EXPECT_FALSE(request.isDone());
    engine::Runtime::step(0.1f);
    EXPECT_TRUE(request.isDone());
    EXPECT_NE(request.error(), "");
    EXPECT_EQ(request.texture(), nullptr);
  }
}

}  // namespace
