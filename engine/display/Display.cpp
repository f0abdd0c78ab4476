/*
 * Owns the process's single display, either an SDL window or an offscreen frame, and joins
 * painting, input and screenshots around it. open builds the painter, caches and input in
 * dependency order and publishes them together once all have succeeded. present then paints the
 * field and the canvases into the painter's full-size frame and copies that to the window, scaled
 * if necessary. Synthetic input enters SDL's event queue and is handled by pumpEvents like real
 * input. Most calls do nothing or report failure while no display is open.
 */
#include "engine/display/Display.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Files.h"
#include "engine/base/Log.h"
#include "engine/display/CanvasPainter.h"
#include "engine/display/FieldPainter.h"
#include "engine/display/Painter.h"
#include "engine/display/TextCache.h"
#include "engine/display/TextureCache.h"
#include "engine/display/WindowInput.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Texture2D.h"

namespace engine {

namespace {

// Debian's DejaVu Sans (fonts-dejavu-core) draws every label.
constexpr const char* FontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// What lies behind the field and the canvases.
constexpr Color Background{0.11f, 0.13f, 0.16f, 1.0f};
// A window takes at most this part of the desktop's usable area.
constexpr float DesktopShare = 0.92f;
// Copies of textures that are gone are looked for this often (frames).
constexpr unsigned SweepEvery = 60;

// SDL returns null here when no video driver has been started.
bool isDesktopDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "wayland") == 0);
}

// Stopping SDL's video on a desktop unloads the desktop's libraries, whose own last
// allocations would then read as leaked to the leak checker; so once started on a desktop,
// the video stays started for the life of the process (drivers without a desktop load none).
void releaseVideo() {
  if (!isDesktopDriver()) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// An open display. Members are released in reverse order: the painters before the caches
// and the frame they draw with, the window last.
struct OpenDisplay {
  Display::Mode mode = Display::Mode::Offscreen;
  // The subsystems this display has started; zero until SDL accepts them, so a failed open stops
  // nothing it did not start.
  Uint32 subsystems = 0;
  // Stays null in offscreen mode, which is how present knows not to show anything.
  SDL_Window* window = nullptr;
  // Window pixels per frame pixel; below 1 when the desktop is too small for the full size.
  float scale = 1.0f;
  std::unique_ptr<Painter> painter;
  std::unique_ptr<TextureCache> textures;
  std::unique_ptr<TextCache> texts;
  std::unique_ptr<FieldPainter> field;
  std::unique_ptr<CanvasPainter> canvases;
  std::unique_ptr<WindowInput> input;
  // Counts presented frames to time the texture sweep.
  unsigned frames = 0;

  ~OpenDisplay() {
    input.reset();
    canvases.reset();
    field.reset();
    texts.reset();
    textures.reset();
    painter.reset();
    if (window) SDL_DestroyWindow(window);
    // Video is released apart from the other subsystems because releaseVideo may keep it running.
    if (subsystems & SDL_INIT_VIDEO) releaseVideo();
    if (subsystems & ~SDL_INIT_VIDEO) SDL_QuitSubSystem(subsystems & ~SDL_INIT_VIDEO);
  }
};

// The callbacks sit outside the open display, so they survive close and a later open.
struct DisplayState {
  WindowCallbacks callbacks;
  std::unique_ptr<OpenDisplay> open;
};

// Created on first use; a display still open at process exit is released with it.
DisplayState& state() {
  static DisplayState display;
  return display;
}

// Logs the reason and returns false, so callers can fail in one statement.
bool fail(const std::string& reason) {
  Log::error("Display: " + reason);
  return false;
}

// Opens the window at the largest scale (at most 1) that fits the desktop.
bool openWindow(OpenDisplay& display, int width, int height) {
  // Starts as the requested size, which stands in if neither desktop query succeeds.
  SDL_Rect desktop{0, 0, width, height};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) SDL_GetDisplayBounds(0, &desktop);
  // For 1080 x 1920 on a 1920 x 1080 desktop the height decides: 0.92 * 1080 / 1920 = 0.5175,
  // giving a 558 x 993 window.
  display.scale = std::min({1.0f, DesktopShare * static_cast<float>(desktop.w) / static_cast<float>(width),
                            DesktopShare * static_cast<float>(desktop.h) / static_cast<float>(height)});
  const int windowWidth = std::max(1, static_cast<int>(static_cast<float>(width) * display.scale));
  const int windowHeight = std::max(1, static_cast<int>(static_cast<float>(height) * display.scale));
  display.window = SDL_CreateWindow(Application::productName().c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, windowWidth, windowHeight, SDL_WINDOW_SHOWN);
  if (!display.window) return fail(std::string("could not open a window: ") + SDL_GetError());
  // The scale the window really got, in case it was rounded down.
  display.scale = static_cast<float>(windowWidth) / static_cast<float>(width);
  float dpi = 0.0f;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(display.window), &dpi, nullptr, nullptr) == 0 && dpi > 0.0f) {
    // Game code measures in frame pixels, which are denser than window pixels when shrunk: 96 dpi
    // at scale 0.5 is reported as 192.
    Screen::setDpi(dpi / display.scale);
  }
  return true;
}

void show(OpenDisplay& display) {
  // Asked for on each show, since SDL may replace the window's surface.
  SDL_Surface* target = SDL_GetWindowSurface(display.window);
  if (!target) return;
  SDL_Surface* frame = display.painter->frame();
  const bool sameFormat = target->format->format == frame->format->format;
  if (display.scale == 1.0f) {
    // At full size the frame maps pixel for pixel, so no stretching is needed.
    SDL_BlitSurface(frame, nullptr, target, nullptr);
  } else if (!sameFormat || SDL_SoftStretchLinear(frame, nullptr, target, nullptr) != 0) {
    // Handles differing formats, and also serves when the smooth stretch fails.
    SDL_BlitScaled(frame, nullptr, target, nullptr);
  }
  SDL_UpdateWindowSurface(display.window);
}

}  // namespace

bool Display::isAvailable() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as absent.
  if ((!x11 || !*x11) && (!wayland || !*wayland)) return false;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // SDL falls back to drivers that show nothing; only a desktop's counts.
  const bool desktop = isDesktopDriver();
  // Balances the start above; SDL counts starts, so an open display's own hold on video remains.
  releaseVideo();
  return desktop;
}

bool Display::open(Mode mode, int width, int height) {
  // Runs before the arguments are checked, so a failed open also leaves the earlier display
  // closed.
  close();
  if (width <= 0 || height <= 0) {
    return fail("the screen must be at least one pixel wide and high, not " + std::to_string(width) + " x " +
                std::to_string(height));
  }
  auto display = std::make_unique<OpenDisplay>();
  display->mode = mode;
  // Offscreen mode needs just the event queue, so it works without a desktop.
  const Uint32 subsystems = SDL_INIT_EVENTS | (mode == Mode::Window ? SDL_INIT_VIDEO : 0u);
  if (SDL_InitSubSystem(subsystems) != 0) return fail(std::string("could not start SDL: ") + SDL_GetError());
  display->subsystems = subsystems;
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  if (mode == Mode::Window) {
    // On this and later failures the local display is destroyed, which releases whatever was
    // already built.
    if (!openWindow(*display, width, height)) return false;
    // A frame in the window's own format is shown without converting a pixel.
    SDL_Surface* target = SDL_GetWindowSurface(display->window);
    if (target && target->format->format == SDL_PIXELFORMAT_RGB888) format = SDL_PIXELFORMAT_RGB888;
  }
  // The frame keeps the requested size; the window's scale applies when it is shown.
  display->painter = std::make_unique<Painter>(width, height, format);
  if (!display->painter->isReady()) return false;
  display->textures = std::make_unique<TextureCache>();
  display->texts = std::make_unique<TextCache>(FontFile);
  if (!display->texts->isReady()) return false;
  // The painters keep using the objects passed here, whose addresses stay the same when the
  // display is moved into the shared state.
  display->field = std::make_unique<FieldPainter>(*display->painter, *display->textures, *display->texts);
  display->canvases = std::make_unique<CanvasPainter>(*display->painter, *display->textures, *display->texts);
  // Input needs the scale and the height to turn window positions, counted from the top, into
  // screen points, counted from the bottom.
  display->input = std::make_unique<WindowInput>(display->scale, height);
  Screen::setResolution(width, height);
  state().open = std::move(display);
  return true;
}

void Display::close() { state().open.reset(); }

bool Display::isOpen() { return state().open != nullptr; }

bool Display::pumpEvents() {
  DisplayState& display = state();
  // With no display there is nothing to quit, so the caller is told to carry on.
  if (!display.open) return true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) display.open->input->handle(event, display.callbacks);
  return !display.open->input->hasQuit();
}

void Display::pushPointer(bool pressed, Vector2 screenPoint) {
  const OpenDisplay* display = state().open.get();
  if (!display) return;
  // Takes the opposite path to real input, so that handling the event leads back to about the same
  // screen point.
  const Vector2 window = WindowInput::toWindowPixel(screenPoint, display->scale, display->painter->frame()->h);
  SDL_Event event{};
  event.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = pressed ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  // Event coordinates are whole window pixels, so the fraction is cut off.
  event.button.x = static_cast<Sint32>(window.x);
  event.button.y = static_cast<Sint32>(window.y);
  SDL_PushEvent(&event);
}

void Display::pushPointerMove(Vector2 screenPoint) {
  const OpenDisplay* display = state().open.get();
  if (!display) return;
  const Vector2 window = WindowInput::toWindowPixel(screenPoint, display->scale, display->painter->frame()->h);
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  // Reports the left button as held, which makes the movement a drag.
  event.motion.state = SDL_BUTTON_LMASK;
  event.motion.x = static_cast<Sint32>(window.x);
  event.motion.y = static_cast<Sint32>(window.y);
  SDL_PushEvent(&event);
}

void Display::pushBack() {
  if (!state().open) return;
  // A press followed by a release, as a real Escape key would send.
  for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = SDLK_ESCAPE;
    event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&event);
  }
}

void Display::present() {
  OpenDisplay* display = state().open.get();
  if (!display) return;
  Painter& painter = *display->painter;
  // The order is the layering: background, then the field, then the canvases on top.
  painter.clear(Background);
  display->field->paint();
  display->canvases->paint();
  // Called after both painters, since they share the text cache within a frame.
  display->texts->endFrame();
  // Counts up before testing, so the first sweep comes on frame 60 and not on frame 1.
  if (++display->frames % SweepEvery == 0) display->textures->sweep();
  if (display->window) show(*display);
}

bool Display::saveScreenshot(const std::filesystem::path& path) {
  OpenDisplay* display = state().open.get();
  if (!display) return fail("no screen is open to take a screenshot of, for " + path.string());
  // Taken from the painter's frame, so the picture has full resolution even when the window is
  // smaller.
  SDL_Surface* frame = display->painter->frame();
  const int width = frame->w;
  const int height = frame->h;
  std::vector<Color32> rows(static_cast<std::size_t>(width) * height);
  // RGBA32 means the bytes lie in R, G, B, A order on any machine; each output row is width * 4
  // bytes without padding.
  if (SDL_ConvertPixels(width, height, frame->format->format, frame->pixels, frame->pitch, SDL_PIXELFORMAT_RGBA32,
                        rows.data(), width * 4) != 0) {
    return fail(std::string("could not read the frame: ") + SDL_GetError());
  }
  // The frame's rows run from the top, a texture's from the bottom.
  std::vector<Color32> pixels(rows.size());
  // With a height of 3, row 0 goes to row 2 and row 1 stays in place.
  for (int y = 0; y < height; ++y) {
    std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(y) * width, width,
                pixels.begin() + static_cast<std::ptrdiff_t>(height - 1 - y) * width);
  }
  // RGB24 has no alpha channel, so the saved picture is opaque.
  Texture2D picture(width, height, TextureFormat::RGB24, false);
  picture.setPixels32(pixels);
  const std::vector<std::uint8_t> png = picture.encodeToPNG();
  // The view borrows the encoded bytes, so png must live until the write returns.
  return Files::writeAtomically(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

// Replaces any earlier callback, and may be called before a display is opened.
void Display::setOnQuit(std::function<void()> callback) { state().callbacks.onQuit = std::move(callback); }

void Display::setOnPause(std::function<void(bool)> callback) { state().callbacks.onPause = std::move(callback); }

}  // namespace engine
