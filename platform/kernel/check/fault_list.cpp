/*
 * Collects faults as they are reported and puts them in order only when the list is read, so the
 * order of the add calls does not show. Each fault gets a key led by its code's place in the
 * report table, and that one key both sorts the faults and finds repeats. Reading works on a copy,
 * so more faults can be added afterwards.
 */
#include "check/fault_list.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace kernel {

namespace {

// Basic faults first: a caller asking for one fault must see what the others follow from.
constexpr std::array kReportOrder{
    ZORQMIL_FAULT_CORRUPT,
    ZORQMIL_FAULT_GEOMETRY_MISSING,
    ZORQMIL_FAULT_INVALID_GEOMETRY,
    ZORQMIL_FAULT_DEGENERATE_GEOMETRY,
    ZORQMIL_FAULT_GEOMETRY_SELF_X,
    ZORQMIL_FAULT_G1_DISCONTINUITY,
    ZORQMIL_FAULT_EDGE_SENSE_STALE,
    ZORQMIL_FAULT_EDGE_CURVE_REVERSED,
    ZORQMIL_FAULT_VERTEX_OFF_EDGE,
    ZORQMIL_FAULT_COEDGE_CURVES_APART,
    ZORQMIL_FAULT_VERTEX_OFF_FACE,
    ZORQMIL_FAULT_EDGE_OFF_FACE,
    ZORQMIL_FAULT_EDGE_VERTICES_CLOSE,
    ZORQMIL_FAULT_WIRE_EDGES_CROSS,
    ZORQMIL_FAULT_LOOP_ORDER,
    ZORQMIL_FAULT_SINGULAR_WITHOUT_VERTEX,
    ZORQMIL_FAULT_BAD_LOOPS,
    ZORQMIL_FAULT_BOUNDARY_SELF_X,
    ZORQMIL_FAULT_SHELL_DISCONNECTED,
    ZORQMIL_FAULT_SHELLS_MISPLACED,
    ZORQMIL_FAULT_INSIDE_OUT,
    ZORQMIL_FAULT_FACES_CLASH,
};

// A code absent from the table gets the table's size, 22, and so sorts after FACES_CLASH, which
// ranks 21.
int rank(int code) {
  const auto* at = std::find(kReportOrder.begin(), kReportOrder.end(), code);
  return static_cast<int>(at - kReportOrder.begin());
}

auto key(const ZORQMILCheckError& f) {
  return std::make_tuple(rank(f.code), f.entity, f.secondEntity, f.point.x, f.point.y, f.point.z);
}

}  // namespace

void FaultList::add(ZORQMILCheckFaultEnm code, int entity, int second, const Vec3* point) {
  ZORQMILCheckError f;
  f.code = code;
  f.entity = entity;
  f.secondEntity = second;
  if (point) f.point = {point->x, point->y, point->z};
  faults_.push_back(f);
}

bool FaultList::has(ZORQMILCheckFaultEnm code, int entity) const {
  return std::any_of(faults_.begin(), faults_.end(),
                     [&](const ZORQMILCheckError& f) { return f.code == code && (!entity || f.entity == entity); });
}

std::vector<ZORQMILCheckError> FaultList::ordered(int limit) const {
  std::vector<ZORQMILCheckError> out;
  for (const ZORQMILCheckError& f : faults_)
    if (!corrupt() || f.code == ZORQMIL_FAULT_CORRUPT) out.push_back(f);
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return key(a) < key(b); });
  // unique drops only neighbours with equal keys, so the sort has to come first.
  out.erase(std::unique(out.begin(), out.end(), [](const auto& a, const auto& b) { return key(a) == key(b); }),
            out.end());
  // A corrupt fault is present here, so this only ever shortens the list; the one kept has the
  // lowest entity tag, whatever the limit.
  if (corrupt()) out.resize(1);
  if (limit > 0 && out.size() > static_cast<std::size_t>(limit)) out.resize(limit);
  return out;
}

}  // namespace kernel
