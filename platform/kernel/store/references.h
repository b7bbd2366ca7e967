// The tags a record holds, visited in one place, so that copying (remapping every tag) and
// the store's use counts (which references keep their target alive) agree with the records.
#pragma once

#include "store/records.h"

namespace kernel {

// Calls f(int&) on every tag field of an entity, header included; fields holding 0 too.
template <class F>
void forEachTag(Entity& e, F&& f) {
  f(e.partition);
  f(e.body);
  for (int& t : e.attributes) f(t);
  for (int& t : e.groups) f(t);
  auto all = [&](std::vector<int>& tags) {
    for (int& t : tags) f(t);
  };
  std::visit(
      [&](auto& d) {
        using D = std::decay_t<decltype(d)>;
        if constexpr (std::is_same_v<D, AssemblyData>) {
          all(d.instances), all(d.groups);
        } else if constexpr (std::is_same_v<D, InstanceData>) {
          f(d.assembly), f(d.part), f(d.transform);
        } else if constexpr (std::is_same_v<D, GroupData>) {
          f(d.part), all(d.members);
        } else if constexpr (std::is_same_v<D, BodyData>) {
          all(d.regions), all(d.groups);
        } else if constexpr (std::is_same_v<D, RegionData>) {
          all(d.shells);
        } else if constexpr (std::is_same_v<D, ShellData>) {
          f(d.region), all(d.wireEdges), f(d.acornVertex);
          for (FaceUse& u : d.faces) f(u.face);
        } else if constexpr (std::is_same_v<D, FaceData>) {
          f(d.surface), all(d.loops), f(d.shells[0]), f(d.shells[1]);
        } else if constexpr (std::is_same_v<D, LoopData>) {
          f(d.face), f(d.first), f(d.isolatedVertex);
        } else if constexpr (std::is_same_v<D, CoedgeData>) {
          f(d.loop), f(d.edge), f(d.next), f(d.previous), f(d.pcurve);
        } else if constexpr (std::is_same_v<D, EdgeData>) {
          f(d.curve), f(d.start), f(d.end), all(d.coedges), f(d.wireShell);
        } else if constexpr (std::is_same_v<D, VertexData>) {
          f(d.point), all(d.edges), all(d.isolatedLoops), f(d.acornShell);
        } else if constexpr (std::is_same_v<D, CurveData> || std::is_same_v<D, SurfaceData>) {
          all(d.uses);
        } else if constexpr (std::is_same_v<D, AttributeData>) {
          f(d.definition), f(d.owner);
        }
      },
      e.data);
}

// Calls f(int) on each tag that the entity uses and so keeps from being deleted: the geometry
// of topology, the basis of procedural geometry, the part and transform of an instance.
template <class F>
void forEachUse(const Entity& e, F&& f) {
  auto some = [&](int t) {
    if (t) f(t);
  };
  std::visit(
      [&](const auto& d) {
        using D = std::decay_t<decltype(d)>;
        if constexpr (std::is_same_v<D, InstanceData>) {
          some(d.part), some(d.transform);
        } else if constexpr (std::is_same_v<D, FaceData>) {
          some(d.surface);
        } else if constexpr (std::is_same_v<D, CoedgeData>) {
          some(d.pcurve);
        } else if constexpr (std::is_same_v<D, EdgeData>) {
          some(d.curve);
        } else if constexpr (std::is_same_v<D, VertexData>) {
          some(d.point);
        } else if constexpr (std::is_same_v<D, CurveData> || std::is_same_v<D, SurfaceData>) {
          for (int t : d.uses) some(t);
        }
      },
      e.data);
}

}  // namespace kernel
