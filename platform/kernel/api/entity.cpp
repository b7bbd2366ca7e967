// Entities of any class: class queries, deletion, copying, geometry owners and groups.
#include "jmil/entity.h"

#include <cmath>
#include <vector>

#include "api/output.h"
#include "geometry/curve.h"
#include "geometry/surface.h"
#include "store/copy.h"
#include "store/deletion.h"
#include "store/geometry.h"
#include "store/group.h"

using kernel::Session;

namespace kernel {
namespace {

// The class of any live tag, partitions, milestones and definitions included.
ClassCode liveClass(const Store& store, int tag) {
  // ZORQMIL_CLASS_NONE is how the store answers for a tag that is not live; here it becomes an
  // error, while ZORQMILIsEntity reports it as false.
  ClassCode c = store.classOf(tag);
  if (c == ZORQMIL_CLASS_NONE) refuse(ZORQMIL_ERR_NOT_AN_ENTITY);
  return c;
}

// Two separate failures: a tag that is no entity is refused by needEntity, and a live entity of
// another kind gets the wrong class error.
const Entity& needGeometry(const Store& store, int tag) {
  const Entity& e = needEntity(store, tag);
  if (!isGeometryClass(e.cls)) refuse(ZORQMIL_ERR_WRONG_CLASS);
  return e;
}

// Samples taken along each curve, and along each parameter of each surface, when comparing them.
constexpr int kCoincidenceSamples = 17;

// Every sample of one curve lies on the other within the tolerance, both ways round.
bool curvesCoincide(const Curve& a, const Curve& b, double tolerance) {
  // One direction is not enough. When one curve is a piece of a longer one, each sample of the
  // piece lies on the longer curve, but samples of the longer curve miss the piece.
  auto liesOn = [&](const Curve& from, const Curve& to) {
    Interval range = from.range().interval;
    // Dividing by 16 puts the 17 samples at 0, 1/16, ... 1 of the range, so both ends are tested.
    // The first miss ends the search.
    for (int i = 0; i < kCoincidenceSamples; ++i)
      if (to.nearest(from.point(range.at(i / double(kCoincidenceSamples - 1)))).distance > tolerance) return false;
    return true;
  };
  return liesOn(a, b) && liesOn(b, a);
}

bool surfacesCoincide(const Surface& a, const Surface& b, double tolerance) {
  // The same two-way test on a grid of 17 x 17 = 289 points each way. Surfaces that do coincide
  // cost the full 578 projections, while different ones usually stop early.
  auto liesOn = [&](const Surface& from, const Surface& to) {
    Span span = from.range().span();
    for (int i = 0; i < kCoincidenceSamples; ++i)
      for (int j = 0; j < kCoincidenceSamples; ++j) {
        Vec3 p =
            from.point(span.u.at(i / double(kCoincidenceSamples - 1)), span.v.at(j / double(kCoincidenceSamples - 1)));
        if (to.nearest(p).distance > tolerance) return false;
      }
    return true;
  };
  return liesOn(a, b) && liesOn(b, a);
}

// Two entities that share a payload are one shape; otherwise the geometry is asked: samples of
// each must lie on the other within the session precision. Points compare by position.
bool coincident(const Store& store, const Entity& a, const Entity& b) {
  // Equal shapes stored under different classes do not count as coincident. The std::get calls
  // below also lean on this: the same class means the same kind of payload in both.
  if (a.cls != b.cls) return false;
  double tolerance = store.settings.precision;
  if (const auto* p = std::get_if<PointData>(&a.data)) {
    const Coords3& q = std::get<PointData>(b.data).position;
    double d2 = 0;
    for (int i = 0; i < 3; ++i) d2 += (p->position[i] - q[i]) * (p->position[i] - q[i]);
    return std::sqrt(d2) <= tolerance;
  }
  if (const auto* c = std::get_if<CurveData>(&a.data)) {
    const auto& other = std::get<CurveData>(b.data).geometry;
    // Missing geometry matches nothing, not even other missing geometry.
    if (!c->geometry || !other) return false;
    // Comparing the handles first spares the sampling when both entities share one curve.
    return c->geometry == other || curvesCoincide(*c->geometry, *other, tolerance);
  }
  // Points and curves have returned by now, so this expects surfaces. That holds because the
  // caller lets through geometry classes only.
  const auto& s = std::get<SurfaceData>(a.data).geometry;
  const auto& other = std::get<SurfaceData>(b.data).geometry;
  if (!s || !other) return false;
  return s == other || surfacesCoincide(*s, *other, tolerance);
}

// A group member belongs to the part: a piece of the body, an instance of the assembly, or
// geometry of the part's partition.
bool belongsTo(const Entity& member, int part, const Entity& owner) {
  // Topology is tied to its body by tag, so a piece of another body in the same partition is
  // rejected.
  if (isTopologyClass(member.cls)) return member.body == part;
  if (const auto* i = std::get_if<InstanceData>(&member.data)) return i->assembly == part;
  // Geometry has no owning part to compare, so sharing the partition is enough. Any other class
  // ends up false.
  return isGeometryClass(member.cls) && member.partition == owner.partition;
}

// Returns a reference into the entity's own data, so it must not be kept once the part changes or
// goes away.
const std::vector<int>& groupsOf(const Entity& part) {
  if (const auto* body = std::get_if<BodyData>(&part.data)) return body->groups;
  if (const auto* assembly = std::get_if<AssemblyData>(&part.data)) return assembly->groups;
  refuse(ZORQMIL_ERR_WRONG_CLASS);
}

// Copies the caller's array. A count of 0 is accepted with a null pointer and gives an empty list;
// a negative count is refused first, since it would put the end of the range before its start.
std::vector<int> tagList(int count, const int* tags) {
  if (count < 0) refuse(ZORQMIL_ERR_BAD_VALUE);
  if (count > 0) needPointer(tags);
  return std::vector<int>(tags, tags + count);
}

}  // namespace
}  // namespace kernel

ZORQMILResult ZORQMILEntityGetClass(ZORQMILTag entity, int* entityClass) {
  return kernel::query("ZORQMILEntityGetClass", [&](Session& s) {
    kernel::needPointer(entityClass);
    *entityClass = kernel::liveClass(s.store, entity);
  });
}

// A dead or unknown tag is an ordinary answer here, not an error.
ZORQMILResult ZORQMILIsEntity(ZORQMILTag tag, bool* exists) {
  return kernel::query("ZORQMILIsEntity", [&](Session& s) {
    kernel::needPointer(exists);
    *exists = s.store.classOf(tag) != ZORQMIL_CLASS_NONE;
  });
}

// Unlike ZORQMILIsEntity, a tag that is not live is refused rather than answered with false.
ZORQMILResult ZORQMILEntityIsCurve(ZORQMILTag entity, bool* isCurve) {
  return kernel::query("ZORQMILEntityIsCurve", [&](Session& s) {
    kernel::needPointer(isCurve);
    *isCurve = kernel::isCurveClass(kernel::liveClass(s.store, entity));
  });
}

ZORQMILResult ZORQMILEntityIsSurface(ZORQMILTag entity, bool* isSurface) {
  return kernel::query("ZORQMILEntityIsSurface", [&](Session& s) {
    kernel::needPointer(isSurface);
    *isSurface = kernel::isSurfaceClass(kernel::liveClass(s.store, entity));
  });
}

ZORQMILResult ZORQMILDeleteEntity(int count, const ZORQMILTag* entities) {
  return kernel::change("ZORQMILDeleteEntity", [&](Session& s) {
    // The tags are copied into a list of their own before anything is deleted.
    kernel::check(kernel::deleteEntities(s.store, kernel::tagList(count, entities)));
  });
}

ZORQMILResult ZORQMILCopyEntity(ZORQMILTag entity, ZORQMILTag* copy) {
  return kernel::change("ZORQMILCopyEntity", [&](Session& s) {
    kernel::needPointer(copy);
    *copy = kernel::take(kernel::copyEntity(s.store, entity));
  });
}

ZORQMILResult ZORQMILGetGeometryOwners(ZORQMILTag geometry, int* count, ZORQMILTag** owners) {
  return kernel::query("ZORQMILGetGeometryOwners", [&](Session& s) {
    kernel::needGeometry(s.store, geometry);
    kernel::handOut(s.store.users(geometry), count, owners);
  });
}

ZORQMILResult ZORQMILGeometryIsCoincident(ZORQMILTag first, ZORQMILTag second, bool* coincident) {
  return kernel::query("ZORQMILGeometryIsCoincident", [&](Session& s) {
    kernel::needPointer(coincident);
    // Both tags are checked before they are compared, so passing the same wrong tag twice is still
    // refused. The same geometry twice is coincident without any sampling, even when its payload
    // is missing.
    const kernel::Entity& a = kernel::needGeometry(s.store, first);
    const kernel::Entity& b = kernel::needGeometry(s.store, second);
    *coincident = first == second || kernel::coincident(s.store, a, b);
  });
}

ZORQMILResult ZORQMILGroupCreateFromEntities(ZORQMILTag part, int kind, int count, const ZORQMILTag* members,
                                             ZORQMILTag* group) {
  return kernel::change("ZORQMILGroupCreateFromEntities", [&](Session& s) {
    kernel::needPointer(group);
    // The count and the array are checked before the group is made.
    std::vector<int> tags = kernel::tagList(count, members);
    const kernel::Entity& owner = kernel::needEntity(s.store, part);
    if (!kernel::isPartClass(owner.cls)) kernel::refuse(ZORQMIL_ERR_WRONG_CLASS);
    // This range test depends on the order of the class codes: a class that groups may hold must
    // lie between these two, or be the ANY code.
    if (kind != ZORQMIL_CLASS_ANY && (kind < ZORQMIL_CLASS_GROUP || kind > ZORQMIL_CLASS_INTERSECTION_CURVE))
      kernel::refuse(ZORQMIL_ERR_BAD_VALUE);
    int made = kernel::take(kernel::createGroup(s.store, part, static_cast<kernel::ClassCode>(kind)));
    for (int member : tags) {
      // The part is looked up afresh for each member instead of through owner, which was fetched
      // before createGroup and addMember changed the store.
      if (!kernel::belongsTo(kernel::needEntity(s.store, member), part, *s.store.find(part)))
        kernel::refuse(ZORQMIL_ERR_BAD_VALUE);
      kernel::check(kernel::addMember(s.store, made, member));
    }
    *group = made;
  });
}

ZORQMILResult ZORQMILPartGetGroups(ZORQMILTag part, int* count, ZORQMILTag** groups) {
  return kernel::query("ZORQMILPartGetGroups", [&](Session& s) {
    // Parts are bodies and assemblies here; groupsOf refuses everything else.
    kernel::handOut(kernel::groupsOf(kernel::needEntity(s.store, part)), count, groups);
  });
}
