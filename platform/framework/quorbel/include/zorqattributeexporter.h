// The attribute exporter: what a source says about an entity beyond its shape (colour, layer, name ...)
// and about its layers by number.
//
// Not reference-counted: the representation that hands it out owns it. Every default answers "not
// supported" and leaves its outputs as the caller preset them, since an answer of success with an untouched
// output would write layer -1, black, hidden or unpickable entities. Colours are red, green, blue, alpha in
// [0, 1].
#pragma once

#include "zoriresult.h"
#include "zorqidentifier.h"
#include "zorqstring.h"

class ZORQAttributeExporter {
 public:
  ZORQAttributeExporter() = default;
  virtual ~ZORQAttributeExporter();

  // True for the exporters of this product family, which also answer layer names, colours, states,
  // aliases, product ids and line types; other sources pass layer numbers only.
  virtual bool IsTrevaneExporter() const;

  virtual ZORIResult GetColor(const ZORQIdentifier& entity, double* rgba);
  virtual ZORIResult GetLayer(const ZORQIdentifier& entity, int& layer);
  virtual ZORIResult GetName(const ZORQIdentifier& entity, ZORQString& name);
  virtual ZORIResult GetThickness(const ZORQIdentifier& entity, double& thickness);
  virtual ZORIResult GetPick(const ZORQIdentifier& entity, bool& pickable);
  virtual ZORIResult GetShow(const ZORQIdentifier& entity, bool& shown);
  virtual ZORIResult GetSuppressed(const ZORQIdentifier& entity, bool& suppressed);
  virtual ZORIResult GetId(const ZORQIdentifier& entity, int& id);
  virtual ZORIResult GetId(const ZORQIdentifier& entity, ZORQString& id);
  virtual ZORIResult GetCurrentState(const ZORQIdentifier& entity, bool& current);
  virtual ZORIResult GetLineStyle(const ZORQIdentifier& entity, int& font, int& startCap, int& endCap, int& join,
                                  int& dashStartCap, int& dashEndCap);
  virtual ZORIResult GetLineWeight(const ZORQIdentifier& entity, double& weight);
  virtual ZORIResult GetFillPattern(const ZORQIdentifier& entity, int& pattern);
  virtual ZORIResult GetPenPattern(const ZORQIdentifier& entity, int& pattern);
  virtual ZORIResult GetOverlapControl(const ZORQIdentifier& entity, int& control);
  virtual ZORIResult GetMaterialProperties(const ZORQIdentifier& entity, ZORQString& material, double& density);
  virtual ZORIResult GetPlaneUnboundedness(const ZORQIdentifier& entity, bool& unbounded);
  virtual ZORIResult GetAlias(const ZORQIdentifier& entity, ZORQString& alias);
  virtual ZORIResult ReleaseAlias(const ZORQIdentifier& entity);
  virtual ZORIResult GetNativePointer(const ZORQIdentifier& entity, void*& native);
  virtual ZORIResult GetBlink(const ZORQIdentifier& entity, bool& blink);
  virtual ZORIResult GetLayerColor(const ZORQIdentifier& entity, double* rgba);
  virtual ZORIResult GetSetColor(const ZORQIdentifier& entity, double* rgba);
  virtual ZORIResult GetJGenericId(const ZORQIdentifier& entity, int& id);
  virtual ZORIResult GetJGenericFaceId(const ZORQIdentifier& entity, int& id);
  virtual ZORIResult GetStepProductId(const ZORQIdentifier& entity, ZORQString& id);
  virtual ZORIResult GetMerinV4MockupSolid(const ZORQIdentifier& entity, bool& mockup);
  virtual ZORIResult GetVdaPSETIdentifier(const ZORQIdentifier& entity, ZORQString& id);
  virtual ZORIResult GetVdaMDIIdentifier(const ZORQIdentifier& entity, ZORQString& id);
  virtual ZORIResult GetPID(const ZORQIdentifier& entity, ZORQString& id);
  virtual ZORIResult GetPName(const ZORQIdentifier& entity, ZORQString& name);
  virtual ZORIResult GetAlias2(const ZORQIdentifier& entity, ZORQString& alias);
  virtual ZORIResult GetSurfaceUnboundedness(const ZORQIdentifier& entity, bool& unbounded);
  virtual ZORIResult GetLayerColor(int layer, double* rgba);
  virtual ZORIResult GetLayerName(int layer, ZORQString& name);
  virtual ZORIResult GetLayerName(const ZORQIdentifier& entity, ZORQString& name);
  virtual ZORIResult GetLayerState(int layer, bool& current);
  virtual ZORIResult GetLayerState(const ZORQIdentifier& entity, bool& current);
  virtual ZORIResult GetLineType(const ZORQIdentifier& entity, int& type);
  virtual ZORIResult GetLineFont(const ZORQIdentifier& entity, int& font);
};

// The attribute exporter of this product family's components: the same defaults, as a family member.
class ZORQQRBAttributeExporter : public ZORQAttributeExporter {
 public:
  bool IsTrevaneExporter() const override;
};
