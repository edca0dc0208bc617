#pragma once

#include "ads/networks/simulated_network.h"

namespace TavrinoxStudio {

// In screen points.
inline constexpr engine::Vec2 kStandardBanner{320, 50};
inline constexpr engine::Vec2 kRectangleBanner{300, 250};

// One advert of the simulated network. An event under way keeps it alive, so its owner may let go
// of it at any time, even inside one of its handlers.
class Advert : public std::enable_shared_from_this<Advert> {
 public:
  struct Events {
    using Plain = std::function<void()>;
    using Failure = std::function<void(const std::string& error)>;

    Plain loaded;
    Failure failedToLoad;
    Failure failedToShow;
    Plain opened;
    // A full-screen advert ends with one of these two, and then with `closed`.
    Plain watched;
    Plain skipped;
    Plain closed;
  };

  Advert(Link link, Id id) : link_(std::move(link)), id_(std::move(id)) {}
  Advert(const Advert&) = delete;
  Advert& operator=(const Advert&) = delete;
  ~Advert() { hideBanner(); }

  void load();
  bool loaded() const { return loaded_; }

  // Uses the loaded advert up.
  void showFullScreen();
  // Now or once it is loaded. In screen points.
  void showBanner(engine::Vec2 corner, engine::Vec2 size);
  // The same, against the screen's edges: (0, 0) is top left and (0.5, 1) the middle of the bottom.
  void anchorBanner(engine::Vec2 anchor, engine::Vec2 size);
  void hideBanner();

  // Nothing more is seen or heard of it.
  void dispose();
  bool disposed() const { return disposed_; }

  Events events;

 private:
  Outcome ask(Call call) const { return link_.network().ask({link_.brand.name, call, id_}); }
  void finishLoading(bool success);
  void finishShowing(bool watched);
  void raiseBanner();
  template <class Handler, class... Arguments>
  void tell(Handler Events::*event, Arguments... arguments);
  template <class Handler, class... Arguments>
  void tellLater(Handler Events::*event, Arguments... arguments);

  Link link_;
  Id id_;
  bool loaded_ = false;
  bool disposed_ = false;
  std::optional<engine::Rect> bannerPlace_;  // on the stage
  engine::ObjectRef banner_;
};

}  // namespace TavrinoxStudio
