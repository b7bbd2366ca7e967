/*
 * Keeps one fault list per body, stamped with the shape count, switches and settings it was made
 * under; find hands it out only while the whole stamp still matches.
 */
#include "check/check_memo.h"

namespace kernel {

const std::vector<ZORQMILCheckError>* CheckMemo::find(const Store& store, int body, const CheckSwitches& on) const {
  const auto it = kept_.find(body);
  if (it == kept_.end()) return nullptr;
  const Kept& k = it->second;
  if (k.shapeChanges != store.shapeChanges() || !(k.on == on) || k.precision != store.settings.precision ||
      k.continuityCheck != store.settings.continuityCheck)
    return nullptr;
  ++served_;
  // This points into the map, so a later keep may erase or overwrite the list.
  return &k.faults;
}

void CheckMemo::keep(const Store& store, int body, const CheckSwitches& on, std::vector<ZORQMILCheckError> faults) {
  // Answers from before the latest change can never be served again.
  std::erase_if(kept_, [&](const auto& entry) { return entry.second.shapeChanges != store.shapeChanges(); });
  kept_[body] = {store.shapeChanges(), on, store.settings.precision, store.settings.continuityCheck, std::move(faults)};
}

}  // namespace kernel
