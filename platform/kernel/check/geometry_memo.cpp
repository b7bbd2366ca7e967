/*
 * Remembers the faults found in a curve or surface, so that asking again with equal options does
 * not repeat the check. Both entry points go through one memo shared by the whole process, keyed
 * by the object's address and guarded by a mutex. Entries hold weak references, so the memo keeps
 * no geometry alive.
 */
#include "check/geometry_memo.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace kernel {

namespace {

class Memo {
 public:
  template <class Check>
  std::vector<GeometryFault> find(std::weak_ptr<const void> owner, const void* object, const GeometryCheckOptions& o,
                                  Check&& check) {
    // An object that no shared_ptr owns has no lifetime to watch, so it is checked afresh each
    // time and never stored.
    if (owner.expired()) return check();
    std::lock_guard<std::mutex> lock(mutex_);
    auto at = entries_.find(object);
    // An entry whose object has died may share its address with a new one: it answers nothing.
    if (at != entries_.end() && at->second.owner.lock().get() == object && same(at->second.options, o))
      return at->second.faults;
    // The check runs with the mutex held, so it must not call back into this memo.
    std::vector<GeometryFault> faults = check();
    // There is one entry per object: asking with other options replaces the earlier answer.
    entries_[object] = {std::move(owner), o, faults};
    if (entries_.size() > pruneAt_) prune();
    return faults;
  }

 private:
  struct Entry {
    std::weak_ptr<const void> owner;
    GeometryCheckOptions options;
    std::vector<GeometryFault> faults;
  };

  static bool same(const GeometryCheckOptions& a, const GeometryCheckOptions& b) {
    return a.maxFaults == b.maxFaults && a.depth == b.depth && a.tangentBreaks == b.tangentBreaks;
  }

  // Entries of geometry that has died are dropped once the memo has doubled since the last sweep.
  void prune() {
    for (auto it = entries_.begin(); it != entries_.end();) it = it->second.owner.expired() ? entries_.erase(it) : ++it;
    // With 5000 entries left the next sweep waits until there are more than 10000; with 1000 left,
    // more than 4096.
    pruneAt_ = std::max<std::size_t>(kFirstSweep, 2 * entries_.size());
  }

  static constexpr std::size_t kFirstSweep = 4096;
  std::mutex mutex_;
  std::unordered_map<const void*, Entry> entries_;
  std::size_t pruneAt_ = kFirstSweep;
};

Memo& memo() {
  static Memo m;
  return m;
}

}  // namespace

std::vector<GeometryFault> checkedCurve(const Curve& curve, const GeometryCheckOptions& options) {
  return memo().find(curve.weak_from_this(), &curve, options, [&] { return checkCurve(curve, options); });
}

std::vector<GeometryFault> checkedSurface(const Surface& surface, const GeometryCheckOptions& options) {
  return memo().find(surface.weak_from_this(), &surface, options, [&] { return checkSurface(surface, options); });
}

}  // namespace kernel
