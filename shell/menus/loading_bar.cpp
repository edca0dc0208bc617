/*
 * Fills the bar in a coroutine that a derived screen awaits, so the screen's next step comes only
 * after the last dots and endWait.
 */
#include "shell/menus/loading_bar.h"

namespace pindlebox {

void LoadingBar::expose(Bindings& bindings) {
  bindings.field("Loading", Loading);
  bindings.field("Array", Array);
}

Routine LoadingBar::fillBar(float dotWait, float endWait) {
  Image& bar = Loading->get<Image>();
  while (bar.fillAmount() < 1) {
    bar.setFillAmount(bar.fillAmount() + 0.1f);
    for (const ObjectRef& dot : Array) {
      show(*dot);
      co_await seconds(dotWait);
    }
    // Hides the row so that the next run can show it dot by dot again; at a fill of exactly 1 the
    // dots stay.
    showDots(bar.fillAmount() == 1);
  }
  co_await seconds(endWait);
}

void LoadingBar::showDots(bool shown) {
  for (const ObjectRef& dot : Array) setShown(*dot, shown);
}

}  // namespace pindlebox
