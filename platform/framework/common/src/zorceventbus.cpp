#include <algorithm>
#include <atomic>
#include <vector>

#include "zorcconversionstageevent.h"
#include "zorcevent.h"

namespace {

std::vector<ZORCEventListener*>& listeners() {
  static std::vector<ZORCEventListener*> all;
  return all;
}

// Serials of the open stages, outermost first. Serials, not pointers: a stage may die unfinished.
std::vector<unsigned long>& openStages() {
  static std::vector<unsigned long> open;
  return open;
}

unsigned long nextSerial() {
  static std::atomic<unsigned long> last{0};
  return ++last;
}

void closeStage(unsigned long serial) {
  auto& open = openStages();
  auto at = std::find(open.begin(), open.end(), serial);
  if (at != open.end()) open.erase(at, open.end());  // unfinished stages inside it end with it
}

}  // namespace

ZORCEvent::~ZORCEvent() = default;
ZORCEventListener::~ZORCEventListener() = default;

ZORCConversionStageEvent::ZORCConversionStageEvent(const char* name, int count, double weight, bool detail)
    : ZORCEvent(Kind::ConversionStage),
      name_(name ? name : ""),
      count_(count),
      weight_(weight),
      detail_(detail),
      serial_(nextSerial()) {}

ZORCConversionStageEvent::~ZORCConversionStageEvent() {
  auto& open = openStages();
  open.erase(std::remove(open.begin(), open.end(), serial_), open.end());
}

void ZORCEventBus::Fire(ZORCEvent& event) {
  if (event.GetKind() == ZORCEvent::Kind::ConversionStage) {
    auto& stage = static_cast<ZORCConversionStageEvent&>(event);
    auto& open = openStages();
    if (stage.IsFinished()) {
      closeStage(stage.serial_);
      stage.depth_ = static_cast<int>(open.size());
    } else if (std::find(open.begin(), open.end(), stage.serial_) == open.end()) {
      stage.depth_ = static_cast<int>(open.size());
      open.push_back(stage.serial_);
    }
  }
  // A listener may unsubscribe, or fire events of its own, while it is told: walk a copy, on the stack for
  // the usual handful of listeners, since every entity of a conversion fires.
  const auto& all = listeners();
  if (all.empty()) return;
  constexpr std::size_t usual = 8;
  if (all.size() <= usual) {
    ZORCEventListener* now[usual];
    const std::size_t count = all.size();
    std::copy(all.begin(), all.end(), now);
    for (std::size_t i = 0; i < count; ++i) now[i]->OnEvent(event);
    return;
  }
  const std::vector<ZORCEventListener*> now = all;
  for (ZORCEventListener* listener : now) listener->OnEvent(event);
}

void ZORCEventBus::Subscribe(ZORCEventListener* listener) {
  auto& all = listeners();
  if (listener && std::find(all.begin(), all.end(), listener) == all.end()) all.push_back(listener);
}

void ZORCEventBus::Unsubscribe(ZORCEventListener* listener) {
  auto& all = listeners();
  all.erase(std::remove(all.begin(), all.end(), listener), all.end());
}

int ZORCEventBus::GetNumberOfOpenStages() { return static_cast<int>(openStages().size()); }

void ZORCEventBus::CloseAllStages() { openStages().clear(); }
