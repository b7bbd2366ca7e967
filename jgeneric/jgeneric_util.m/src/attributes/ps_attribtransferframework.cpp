// The transfer from another format's attribute exporter. Each step asks the exporter one question and
// writes the answer when the exporter succeeds; a failing step is skipped and the others run.
#include "attributes/ps_attidentity.h"
#include "attributes/ps_attname.h"
#include "attributes/ps_attribtransfer.h"
#include "jmil/entity.h"
#include "jmil/topology.h"
#include "options/ps_optiondoc.h"
#include "session/ps_kernelarray.h"
#include "topology/ps_entitytag.h"
#include "zorqattributeexporter.h"

namespace {

inline constexpr const char* productIdDefinition = "ATTRIB_GENERIC_NAME";

struct FrameworkTransfer {
  const ZORQIdentifier& source;
  int target;
  ZORQAttributeExporter& exporter;
  bool wide = ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::EnableWideCharacter);
  bool oldAttributes = ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::TranslateOldTovuGenericAttributes);
  bool productFamily = exporter.IsTrevaneExporter();

  static bool ok(ZORIResult result) { return result == ZORIResult::Success; }

  int targetClass() const {
    int entityClass = ZORQMIL_CLASS_NONE;
    ZORQMILEntityGetClass(target, &entityClass);
    return entityClass;
  }

  void layer() {
    int number = -1;
    if (ok(exporter.GetLayer(source, number))) {
      Ps_AttLayer::Instance().set(target, number);
      if (oldAttributes) Ps_AttGSLayer::Instance().set(target, number);
    }
    ZORQString name;
    if (productFamily && ok(exporter.GetLayerName(source, name))) {
      if (wide)
        ZORQGenericAttLayerUnicodeName::Instance().Set(target, name);
      else
        ZORQGenericAttLayerName::Instance().Set(target, name);
    }
  }

  void colour() {
    double rgba[4] = {0.0, 0.0, 0.0, 0.0};
    if (!ok(exporter.GetColor(source, rgba))) return;
    const Ps_AttColor& colours = Ps_AttColor::Instance();
    colours.set(target, rgba);
    if (targetClass() != ZORQMIL_CLASS_BODY) return;
    const bool override = ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::OverrideFaceColorWithBodyColor);
    Ps_KernelArray<int> faces;
    ZORQMILBodyGetFaces(target, faces.count(), faces.data());
    for (int face : faces) {
      double own[3];
      if (override || !colours.get(face, own)) colours.set(face, rgba);
    }
  }

  void material() {
    ZORQString name;
    double density = 0.0;
    if (ok(exporter.GetMaterialProperties(source, name, density))) ZORQGenericAttMaterial::Instance().Set(target, name);
  }

  void name() {
    ZORQString text;
    if (!ok(exporter.GetName(source, text)) || text.IsEmpty()) return;
    if (wide)
      ZORQGenericAttUnicodeName::Instance().Set(target, text);
    else
      Ps_AttName::Instance().set(target, text);
  }

  void alias() {
    ZORQString text;
    if (!productFamily || !ok(exporter.GetAlias2(source, text)) || text.IsEmpty()) return;
    if (wide)
      Ps_AttUnicodeAlias::Instance().set(target, text);
    else
      Ps_AttAlias::Instance().set(target, text);
  }

  void productId() {
    const int entityClass = targetClass();
    if (!productFamily || (entityClass != ZORQMIL_CLASS_BODY && entityClass != ZORQMIL_CLASS_ASSEMBLY &&
                           entityClass != ZORQMIL_CLASS_INSTANCE))
      return;
    ZORQString id;
    if (!ok(exporter.GetStepProductId(source, id)) || id.IsEmpty()) return;
    if (wide)
      Ps_AttUnicodeString::Instance(productIdDefinition).Set(target, id);
    else
      Ps_AttString::Instance(productIdDefinition).set(target, id);
  }

  // A shown entity gets no show attribute; likewise a pickable one no pick attribute.
  void show() {
    bool shown = false;
    if (!ok(exporter.GetShow(source, shown)) || shown) return;
    Ps_AttShow::Instance().set(target, 0);
    if (oldAttributes) Ps_AttGSShow::Instance().set(target, 0);
  }

  void id() {
    ZORQString text;
    if (!ok(exporter.GetId(source, text)) || text.IsEmpty()) return;
    if (wide)
      Ps_AttUniCodeId::Instance().Set(target, text);
    else
      Ps_AttId::Instance().set(target, text);
  }

  void thickness() {
    double value = 0.0;
    if (!ok(exporter.GetThickness(source, value))) return;
    Ps_AttThickness::Instance().set(target, value);
    if (oldAttributes) Ps_AttGSThickness::Instance().set(target, static_cast<int>(value));
  }

  // The line font comes first; the plain setter keeps it against a later line type.
  void lineStyle() {
    int font = 0, startCap = 0, endCap = 0, join = 0, dashStartCap = 0, dashEndCap = 0;
    if (ok(exporter.GetLineStyle(source, font, startCap, endCap, join, dashStartCap, dashEndCap)) && font != 0)
      Ps_AttLineType::Instance().set(target, font);
    int type = 0;
    if (!productFamily || !ok(exporter.GetLineType(source, type))) return;
    Ps_AttLineType::Instance().set(target, type);
    if (oldAttributes) Ps_AttGSLineType::Instance().set(target, type);
  }

  void pick() {
    bool pickable = false;
    if (!ok(exporter.GetPick(source, pickable)) || pickable) return;
    Ps_AttPick::Instance().set(target, 0);
    if (oldAttributes) Ps_AttGSPick::Instance().set(target, 0);
  }

  void mockupSolid() {
    bool mockup = false;
    if (productFamily && ok(exporter.GetMerinV4MockupSolid(source, mockup)) && mockup)
      Ps_AttMockupSolid::Instance().set(target, 1);
  }
};

}  // namespace

bool Ps_AttribTransfer::transferAttribs(const ZORQIdentifier& source, Ps_EntityTag* target,
                                        ZORQAttributeExporter* exporter, bool skipLayers) {
  const int entity = Ps_TagOf(target);
  if (entity == 0 || !source.IsValid() || !exporter) return false;
  FrameworkTransfer transfer{source, entity, *exporter};
  if (!skipLayers) transfer.layer();
  transfer.colour();
  transfer.material();
  transfer.name();
  transfer.alias();
  transfer.productId();
  transfer.show();
  transfer.id();
  transfer.thickness();
  transfer.lineStyle();
  transfer.pick();
  transfer.mockupSolid();
  return true;
}
