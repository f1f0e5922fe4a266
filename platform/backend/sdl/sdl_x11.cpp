/*
 * Reaches past SDL to the X11 connection behind an SDL window, to write the window-manager
 * properties and make the focus and stacking requests that SDL leaves out. Each public call first
 * resolves the SDL window to its X display and window through TargetOf. It returns without effect
 * when the window is null or SDL runs on another subsystem. Property writes end with XFlush, so
 * the server has them before SDL next maps or shows the window. Focus calls wrap XSetInputFocus in
 * IgnoringErrors, which syncs with the server on entry and on exit so that only the guarded
 * requests meet the silent handler.
 */
#include "sdl_x11.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <unistd.h>

#include <cstdio>
#include <optional>

namespace SdlBackend::X11 {
namespace {

struct Target {
  Display* display;
  Window window;
};

// SDL_VERSION must fill info.version before SDL_GetWindowWMInfo, which refuses the query
// otherwise. A null window or a non-X11 driver gives nullopt, which every caller here takes as "do
// nothing".
std::optional<Target> TargetOf(SDL_Window* window) {
  if (!window) return std::nullopt;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return Target{info.info.x11.display, info.info.x11.window};
}

// With only_if_exists False the server creates the atom when it does not exist yet, so properties
// can be written under names the desktop never defined.
Atom AtomOf(Display* d, const char* name) { return XInternAtom(d, name, False); }

// A focus request may lose a race with the window's unmapping; X answers
// that with an error, which SDL's handler would turn into an exit.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

// The first XSync hands errors from earlier requests to the previous handler, so only requests
// made inside the scope are silenced. The second XSync makes the server answer those requests
// before the previous handler returns.
class IgnoringErrors {
 public:
  explicit IgnoringErrors(Display* d) : display_(d) {
    XSync(display_, False);
    previous_ = XSetErrorHandler(IgnoreError);
  }
  ~IgnoringErrors() {
    XSync(display_, False);
    XSetErrorHandler(previous_);
  }
  IgnoringErrors(const IgnoringErrors&) = delete;
  IgnoringErrors& operator=(const IgnoringErrors&) = delete;

 private:
  Display* display_;
  XErrorHandler previous_;
};

// IsViewable needs the window and all its ancestors mapped, which XSetInputFocus requires. A
// failed attribute query, for a window that is gone, also gives false.
bool Viewable(Display* d, Window w) {
  XWindowAttributes a;
  return XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
}

// The window manager's check window, which a window manager following the desktop hints keeps.
bool HasWindowManager(Display* d) {
  // Exactly one XA_WINDOW item must be on the root's property. A missing property, another type or
  // no item all count as no window manager.
  Atom check = AtomOf(d, "_NET_SUPPORTING_WM_CHECK");
  Atom type;
  int format;
  unsigned long count = 0, after;
  unsigned char* data = nullptr;
  bool found = XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                                  &after, &data) == Success &&
               type == XA_WINDOW && count == 1;
  // Xlib may hand back data even when the type check above fails, so it is freed whenever it is
  // set.
  if (data) XFree(data);
  return found;
}

// The request goes to the root with both substructure masks, which is where a window manager that
// follows the desktop hints listens. Whether the window is activated stays the window manager's
// choice.
void AskWindowManagerToActivate(Display* d, Window w) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = AtomOf(d, "_NET_ACTIVE_WINDOW");
  e.xclient.format = 32;
  // Source 2: a request on the user's behalf, which the focus-stealing
  // prevention lets through; the user did press the key that led here.
  e.xclient.data.l[0] = 2;
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
}

// Only code points up to U+00FF convert: ASCII passes as is, and the lead bytes 0xC2 and 0xC3
// merge with the next byte's low six bits. Example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9. Any
// other lead byte, or a lead byte at the end, returns false and the caller keeps the UTF-8.
bool Latin1(const std::string& utf8, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < utf8.size();) {
    auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
    } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
      auto next = static_cast<unsigned char>(utf8[i + 1]);
      out += static_cast<char>(((c & 0x03) << 6) | (next & 0x3F));
      i += 2;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

// An owner without an X window counts as none, and the old WM_TRANSIENT_FOR is deleted. Dropping
// an owner therefore really frees the window from the desktop's stacking under its former owner.
void SetTransientFor(SDL_Window* window, SDL_Window* owner) {
  auto t = TargetOf(window);
  if (!t) return;
  auto o = TargetOf(owner);
  if (o) XSetTransientForHint(t->display, t->window, o->window);
  else XDeleteProperty(t->display, t->window, AtomOf(t->display, "WM_TRANSIENT_FOR"));
  XFlush(t->display);
}

// PropModeReplace with a single 32-bit atom, so the window carries only this type and whatever the
// property held before is gone.
void SetWindowType(SDL_Window* window, WindowType type) {
  auto t = TargetOf(window);
  if (!t) return;
  const char* name = type == WindowType::Dialog    ? "_NET_WM_WINDOW_TYPE_DIALOG"
                     : type == WindowType::Utility ? "_NET_WM_WINDOW_TYPE_UTILITY"
                                                   : "_NET_WM_WINDOW_TYPE_NORMAL";
  Atom value = AtomOf(t->display, name);
  XChangeProperty(t->display, t->window, AtomOf(t->display, "_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&value), 1);
  XFlush(t->display);
}

// WM_NAME and WM_ICON_NAME get the same bytes and type: XA_STRING when Latin1 succeeds,
// UTF8_STRING otherwise.
void SetLegacyTitle(SDL_Window* window, const std::string& utf8) {
  auto t = TargetOf(window);
  if (!t) return;
  std::string latin1;
  const bool plain = Latin1(utf8, latin1);
  const std::string& bytes = plain ? latin1 : utf8;
  Atom type = plain ? XA_STRING : AtomOf(t->display, "UTF8_STRING");
  XChangeProperty(t->display, t->window, XA_WM_NAME, type, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  XChangeProperty(t->display, t->window, XA_WM_ICON_NAME, type, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  XFlush(t->display);
}

// ---- never activated ----
void SetNoInput(SDL_Window* window) {
  auto t = TargetOf(window);
  if (!t) return;
  // SDL's own hints (the group leader) stay.
  XWMHints* hints = XGetWMHints(t->display, t->window);
  if (!hints) hints = XAllocWMHints();
  if (hints) {
    hints->flags |= InputHint;
    hints->input = False;
    XSetWMHints(t->display, t->window, hints);
    XFree(hints);
  }
  // Read by the desktop when the window is mapped.
  Atom states[] = {AtomOf(t->display, "_NET_WM_STATE_SKIP_TASKBAR"), AtomOf(t->display, "_NET_WM_STATE_SKIP_PAGER")};
  XChangeProperty(t->display, t->window, AtomOf(t->display, "_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(states), 2);
  XFlush(t->display);
}

bool WindowManagerRunning(SDL_Window* any) {
  auto t = TargetOf(any);
  return !t || HasWindowManager(t->display);
}

void RaiseOnly(SDL_Window* window) {
  auto t = TargetOf(window);
  if (!t) return;
  XRaiseWindow(t->display, t->window);
  XFlush(t->display);
}

// PointerRoot (focus follows the pointer) maps to 0, the same as None, so callers read 0 as
// "nothing to give the focus back to".
unsigned long FocusedWindow(SDL_Window* any) {
  auto t = TargetOf(any);
  if (!t) return 0;
  Window focus = None;
  int revert = 0;
  XGetInputFocus(t->display, &focus, &revert);
  return focus == PointerRoot ? 0 : focus;
}

int ConnectionFd(SDL_Window* any) {
  auto t = TargetOf(any);
  return t ? ConnectionNumber(t->display) : -1;
}

// QueuedAlready counts only Xlib's in-memory queue and neither reads nor flushes, so this check
// never blocks.
bool EventsAlreadyRead(SDL_Window* any) {
  auto t = TargetOf(any);
  return t && XEventsQueued(t->display, QueuedAlready) > 0;
}

unsigned long XWindowOf(SDL_Window* window) {
  auto t = TargetOf(window);
  return t ? t->window : 0;
}

// The client message goes out unguarded. The direct XSetInputFocus runs inside the guard, because
// the window may be unmapped between the viewability check and the request.
void GiveFocus(SDL_Window* window) {
  auto t = TargetOf(window);
  if (!t) return;
  if (HasWindowManager(t->display)) AskWindowManagerToActivate(t->display, t->window);
  IgnoringErrors guard(t->display);
  if (Viewable(t->display, t->window)) XSetInputFocus(t->display, t->window, RevertToParent, CurrentTime);
}

// A previous of 0 (no focus, or PointerRoot) is left alone. A window that has since gone or been
// unmapped is skipped by Viewable, and the guard absorbs a race with it.
void RestoreFocus(SDL_Window* any, unsigned long previous) {
  auto t = TargetOf(any);
  if (!t || previous == 0) return;
  IgnoringErrors guard(t->display);
  if (Viewable(t->display, previous)) XSetInputFocus(t->display, previous, RevertToParent, CurrentTime);
}

namespace {

// Xlib does not expect this handler to return. _exit skips atexit handlers and static destructors,
// so nothing tries to talk to the dead server.
int ConnectionLost(Display* d) {
  std::fprintf(stderr, "The connection to the display %s was lost.\n", d ? DisplayString(d) : "");
  std::fflush(stderr);
  _exit(1);
}

}  // namespace

// Xlib keeps a single process-wide IO error handler, so this replaces any earlier one.
void EndWhenConnectionLost() { XSetIOErrorHandler(ConnectionLost); }

}  // namespace SdlBackend::X11
