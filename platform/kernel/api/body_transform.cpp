// Placing a body by a transform entity: its geometry is mapped, shared geometry is copied first
// so that other owners stay where they are, and a mirror turns every face over so that solids
// keep their material behind their faces.
#include <map>

#include "api/call.h"
#include "geometry/curve.h"
#include "geometry/surface.h"
#include "geometry/transform.h"
#include "jmil/edit.h"
#include "store/geometry.h"
#include "topology/editor.h"

using namespace kernel;

namespace {

// The transform record's map: (A·p + t) / m[15], m[15] holding 1 / scale.
Transform transformOf(const Matrix4& m) {
  const double w = m[15];
  if (!(w != 0)) refuse(ZORQMIL_ERR_BAD_VALUE);
  Transform t({m[0] / w, m[1] / w, m[2] / w, m[3] / w, m[4] / w, m[5] / w, m[6] / w, m[7] / w, m[8] / w, m[9] / w,
               m[10] / w, m[11] / w});
  if (!t.valid()) refuse(ZORQMIL_ERR_BAD_VALUE);
  return t;
}

class BodyPlacer {
 public:
  BodyPlacer(Store& store, Body body, const Transform& t) : store_(store), edit_(store), body_(body), t_(t) {}

  void run() {
    const double s = t_.scale();
    for (Face f : body_.faces().toVector()) placeFace(f);
    for (Edge e : body_.edges().toVector()) {
      const int curve = mapped(e.curve());
      CurveRef c = curveOf(store_, e.curve());
      const double k = c && c->lengthParametrised() ? s : 1;
      if (e.curve()) check(edit_.attachCurve(e, curve, e.low() * k, e.high() * k, e.sense()));
      if (e.tolerance()) check(edit_.setTolerance(e, *e.tolerance() * s));
    }
    for (Coedge c : body_.coedges().toVector())
      if (c.pcurve())
        check(edit_.attachPCurve(c, mapped(c.pcurve()), c.data().pcurveLow, c.data().pcurveHigh, c.data().pcurveSense));
    for (Vertex v : body_.vertices().toVector()) {
      if (v.point()) check(edit_.attachPoint(v, mapped(v.point())));
      if (v.tolerance()) check(edit_.setTolerance(v, *v.tolerance() * s));
    }
  }

 private:
  // A mirror turns the loops round; the face's sense then follows whether the mapped surface's
  // normal still points where the mirrored normal of the face points.
  void placeFace(const Face& f) {
    const int old = f.surface();
    SurfaceRef before = surfaceOf(store_, old);
    const int surface = mapped(old);
    bool sense = f.sense();
    if (t_.mirrors()) {
      check(edit_.reverseFace(f));
      if (SurfaceRef after = surfaceOf(store_, surface); before && after) {
        const SurfaceRange r = before->range();
        const double u = r.u.interval.mid(), v = r.v.interval.mid();
        const UV scale = before->parameterScale(t_);
        const Vec3 expected = t_.direction(before->normal(u, v));
        if (dot(after->normal(scale.u * u, scale.v * v), expected) < 0) sense = !sense;
      }
    }
    if (old) check(edit_.attachSurface(f, surface, sense));
  }

  // The geometry in its new place: changed where it stands when only this body uses it, else a
  // new entity. Each geometry once.
  int mapped(int tag) {
    if (!tag) return 0;
    if (auto it = done_.find(tag); it != done_.end()) return it->second;
    int result = tag;
    if (const auto* c = store_.get<CurveData>(tag); c && c->geometry) {
      result = replace<CurveData>(tag, c->geometry->transformed(t_));
    } else if (const auto* sd = store_.get<SurfaceData>(tag); sd && sd->geometry) {
      result = replace<SurfaceData>(tag, sd->geometry->transformed(t_));
    } else if (const auto* p = store_.get<PointData>(tag)) {
      const Vec3 q = t_.point({p->position[0], p->position[1], p->position[2]});
      result = replace<PointData>(tag, Coords3{q.x, q.y, q.z});
    }
    done_[tag] = result;
    return result;
  }

  bool ownedHere(int tag) const {
    for (int user : store_.users(tag)) {
      const Entity* e = store_.find(user);
      if (!e || e->body != body_.tag()) return false;
    }
    return true;
  }

  template <class D, class V>
  int replace(int tag, V value) {
    if (ownedHere(tag)) {
      store_.modifyData<D>(tag, [&](D& d) { assign(d, value); });
      return tag;
    }
    D d = *store_.get<D>(tag);
    assign(d, value);
    if constexpr (!std::is_same_v<D, PointData>) d.uses.clear();  // the payload holds what it is built on
    return store_.create(store_.classOf(tag), std::move(d));
  }

  template <class D, class V>
  static void assign(D& d, const V& value) {
    if constexpr (std::is_same_v<D, PointData>) {
      d.position = value;
    } else {
      d.geometry = value;
    }
  }

  Store& store_;
  TopologyEditor edit_;
  Body body_;
  Transform t_;
  std::map<int, int> done_;
};

}  // namespace

ZORQMILResult ZORQMILBodyTransform(ZORQMILTag body, ZORQMILTag transform, double, int* nTolerant,
                                   ZORQMILTag** tolerant) {
  return change("ZORQMILBodyTransform", [&](Session& s) {
    Body b = need<Body>(s.store, body);
    if (transform) {
      const TransformData* d = s.store.get<TransformData>(transform);
      if (!d) refuse(s.store.alive(transform) ? ZORQMIL_ERR_WRONG_CLASS : ZORQMIL_ERR_NOT_AN_ENTITY);
      BodyPlacer(s.store, b, transformOf(d->matrix)).run();
    }
    writeOut(nTolerant, 0);
    writeOut(tolerant, nullptr);
  });
}
