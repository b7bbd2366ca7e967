// The attribute exporter of this component: what the kernel attributes of an entity handed out by the B-rep
// or assembly exporter say of it (colour, name, id, layer, thickness, display flags, line type, face id,
// unbounded plane). Where an old-format attribute exists, it stands in for an absent current one only when
// the option to translate old attributes is on.
//
// Any identifier is asked about its own tag, whatever its kind or owner; the identifier is not tested for
// validity. Absent data answers 0x1000002 (missing input) unless an operation says otherwise. Owned by the
// exporter that hands it out; holds nothing.
#pragma once

#include "zorqattributeexporter.h"

class ZORQGenericAttributeExporter : public ZORQQRBAttributeExporter {
 public:
  ZORQGenericAttributeExporter() = default;
  ZORQGenericAttributeExporter(const ZORQGenericAttributeExporter&) {}
  ZORQGenericAttributeExporter& operator=(const ZORQGenericAttributeExporter&) { return *this; }
  ~ZORQGenericAttributeExporter() override = default;

  // Red, green, blue and 0; all four 0 when absent.
  ZORIResult GetColor(const ZORQIdentifier& entity, double* rgba) override;
  // The number of the entity's layer object, else the integer layer attribute; -1 when absent. A layer
  // object counts only while it is in the process-wide layer list: the address in the attribute may be
  // stale.
  ZORIResult GetLayer(const ZORQIdentifier& entity, int& layer) override;
  ZORIResult GetThickness(const ZORQIdentifier& entity, double& thickness) override;
  // The label; of a label with a ";" past its first character, only the text after the first ";".
  ZORIResult GetName(const ZORQIdentifier& entity, ZORQString& name) override;
  // True (and success) when the entity carries no pick or show flag.
  ZORIResult GetPick(const ZORQIdentifier& entity, bool& pickable) override;
  ZORIResult GetShow(const ZORQIdentifier& entity, bool& shown) override;
  ZORIResult GetSuppressed(const ZORQIdentifier& entity, bool& suppressed) override;
  using ZORQQRBAttributeExporter::GetId;
  ZORIResult GetId(const ZORQIdentifier& entity, ZORQString& id) override;
  // Only the font is answered, from GetLineFont; the caps and the join stay as the caller set them.
  ZORIResult GetLineStyle(const ZORQIdentifier& entity, int& font, int& startCap, int& endCap, int& join,
                          int& dashStartCap, int& dashEndCap) override;
  // Not kept by this component: always 0x1000002.
  ZORIResult GetLineWeight(const ZORQIdentifier& entity, double& weight) override;
  ZORIResult GetFillPattern(const ZORQIdentifier& entity, int& pattern) override;
  ZORIResult GetPenPattern(const ZORQIdentifier& entity, int& pattern) override;
  ZORIResult GetOverlapControl(const ZORQIdentifier& entity, int& control) override;
  // Failure (0x1000001) for a face without the flag and for tag 0.
  ZORIResult GetPlaneUnboundedness(const ZORQIdentifier& entity, bool& unbounded) override;
  ZORIResult GetJGenericFaceId(const ZORQIdentifier& entity, int& id) override;
  // The colour, name and current flag of the entity's layer object, or of the first layer of the process-wide
  // list with the number. Without such a layer: 0x1000002 for an entity, 0x1000001 for a number; the colour
  // is written only when the layer has one.
  ZORIResult GetLayerColor(const ZORQIdentifier& entity, double* rgba) override;
  ZORIResult GetLayerColor(int layer, double* rgba) override;
  // An entity without a layer object answers its layer-name attribute.
  ZORIResult GetLayerName(const ZORQIdentifier& entity, ZORQString& name) override;
  ZORIResult GetLayerName(int layer, ZORQString& name) override;
  // An entity without a layer object is not current.
  ZORIResult GetLayerState(const ZORQIdentifier& entity, bool& current) override;
  ZORIResult GetLayerState(int layer, bool& current) override;
  // The line type; the old-format one stands in when the option to translate old attributes is on.
  ZORIResult GetLineType(const ZORQIdentifier& entity, int& type) override;
  // The same attribute as the line type, without the old-format fallback; 0 when absent.
  ZORIResult GetLineFont(const ZORQIdentifier& entity, int& font) override;
};
