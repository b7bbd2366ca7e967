#include "attributes/ps_attidentity.h"
#include "attributes/ps_attribtransfer.h"
#include "document/ps_documenttag.h"
#include "jmil/jmil.h"
#include "layer/zorqgenericlayer.h"
#include "options/ps_optiondoc.h"
#include "session/ps_guardedcall.h"
#include "session/ps_kernelarray.h"
#include "topology/ps_entitytag.h"

ZORQDynamicArray<ZORQGenericLayer*> Ps_DocumentTag::_layerVec;
ZORQDynamicArray<ZORQGenericLayerFilter*> Ps_DocumentTag::_layerFilterVec;
ZORQHashMap<ZORQGenericLayer*, bool> Ps_DocumentTag::_layerAttMap;

namespace {

// The entity's layer number; -1 when it carries none. With a layer definition the number is taken off the
// entity as it is read.
int takeLayerNumber(int entity, int layerDefinition) {
  int layer = -1;
  if (!Ps_AttribTransfer::getAttLayer(entity, layer) || layer < 0) return -1;
  if (layerDefinition != 0) ZORQMILEntityDeleteAttribs(entity, layerDefinition);
  return layer;
}

ZORQGenericLayer* layerWithId(int id) {
  for (ZORQGenericLayer* layer : Ps_DocumentTag::_layerVec) {
    int layerId = -1;
    if (layer && layer->GetLayerId(layerId) == ZORIResult::Success && layerId == id) return layer;
  }
  return nullptr;
}

ZORQGenericLayer* layerMadeWithId(int id) {
  if (ZORQGenericLayer* layer = layerWithId(id)) return layer;
  auto* layer = new ZORQGenericLayer();
  layer->SetLayerId(id);
  Ps_DocumentTag::_layerVec.add(layer);
  return layer;
}

// The faces, edges and vertices of a body, in the kernel's order, kind after kind.
template <class Visit>
void forEachBoundaryEntity(int body, Visit&& visit) {
  Ps_KernelArray<int> faces, edges, vertices;
  ZORQMILBodyGetFaces(body, faces.count(), faces.data());
  ZORQMILBodyGetEdges(body, edges.count(), edges.data());
  ZORQMILBodyGetVertices(body, vertices.count(), vertices.data());
  for (int face : faces) visit(face, true);
  for (int edge : edges) visit(edge, false);
  for (int vertex : vertices) visit(vertex, false);
}

// The number counted most often; the first in slot order among equal counts.
int mostCounted(ZORQHashMap<int, int>& counts) {
  int best = -1, bestCount = 0;
  for (int slot = 0; slot < counts.slotCount(); ++slot) {
    if (counts.isUsed(slot) && counts.valueAt(slot) > bestCount) {
      best = counts.keyAt(slot);
      bestCount = counts.valueAt(slot);
    }
  }
  return best;
}

void collectBodies(int assembly, ZORQDynamicArray<int>& bodies) {
  Ps_KernelArray<int> parts;
  ZORQMILAssemblyGetParts(assembly, parts.count(), parts.data());
  for (int part : parts) {
    int partClass = ZORQMIL_CLASS_NONE;
    ZORQMILEntityGetClass(part, &partClass);
    if (partClass == ZORQMIL_CLASS_ASSEMBLY)
      collectBodies(part, bodies);
    else if (partClass == ZORQMIL_CLASS_BODY)
      bodies.addUnique(part);
  }
}

}  // namespace

ZORQGenericLayer* Ps_DocumentTag::GetLayerAt(int index) {
  return index >= 0 && index < _layerVec.count() ? _layerVec[index] : nullptr;
}

ZORQGenericLayerFilter* Ps_DocumentTag::GetLayerFilterAt(int index) const {
  return index >= 0 && index < _layerFilterVec.count() ? _layerFilterVec[index] : nullptr;
}

bool Ps_DocumentTag::AddLayer(ZORQGenericLayer* layer) {
  _layerVec.add(layer);
  return true;
}

bool Ps_DocumentTag::AddLayerFilter(ZORQGenericLayerFilter* filter) {
  _layerFilterVec.add(filter);
  return true;
}

ZORIResult Ps_DocumentTag::GetLayerById(int id, ZORQGenericLayer*& layer) {
  layer = layerWithId(id);
  return layer ? ZORIResult::Success : ZORIResult::Failure;
}

ZORQDynamicArray<int> Ps_DocumentTag::bodiesUnder(Ps_AssemblyTag* assembly) {
  ZORQDynamicArray<int> bodies;
  collectBodies(Ps_TagOf(assembly), bodies);
  return bodies;
}

ZORIResult Ps_DocumentTag::CreateLayers(bool* keepAttributes) {
  const bool keep = keepAttributes ? *keepAttributes : ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::TransferAttribute);
  int definition = 0;
  if (!keep) ZORQMILGetAttribDefByName(Ps_AttLayer::definition.name, &definition);
  CreateLayersForBodies(definition);
  CreateLayersForAssemblies(definition);
  return ZORIResult::Success;
}

ZORIResult Ps_DocumentTag::CreateLayersForBodies(int layerDefinition) {
  if (solids_.isEmpty()) return ZORIResult::Failure;
  for (Ps_BodyTag* solid : solids_) CreateLayersForBody(Ps_TagOf(solid), layerDefinition);
  return ZORIResult::Success;
}

ZORIResult Ps_DocumentTag::CreateLayersForAssemblies(int layerDefinition) {
  if (assemblies_.isEmpty()) return ZORIResult::Failure;
  for (Ps_AssemblyTag* assembly : assemblies_)
    for (int body : bodiesUnder(assembly)) CreateLayersForBody(body, layerDefinition);
  return ZORIResult::Success;
}

ZORIResult Ps_DocumentTag::CreateLayersForBody(int body, int layerDefinition) {
  ZORQHashMap<int, int> faceCounts;
  const int bodyLayer = takeLayerNumber(body, layerDefinition);
  if (bodyLayer >= 0) layerMadeWithId(bodyLayer)->AddEntity(body);
  forEachBoundaryEntity(body, [&](int entity, bool isFace) {
    const int layer = takeLayerNumber(entity, layerDefinition);
    if (layer < 0 || layer == bodyLayer) return;
    layerMadeWithId(layer)->AddEntity(entity);
    if (!isFace || bodyLayer >= 0) return;
    if (int* count = faceCounts.find(layer))
      ++*count;
    else
      faceCounts.add(layer, 1);
  });
  // A body without a number of its own lies where most of its faces lie.
  if (bodyLayer < 0 && faceCounts.count() > 0)
    if (ZORQGenericLayer* majority = layerWithId(mostCounted(faceCounts))) majority->AddEntity(body);
  return ZORIResult::Success;
}

ZORIResult Ps_DocumentTag::RectifyLayers() {
  if (!ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::TransferLayer)) return ZORIResult::Success;
  ZORQHashMap<int, int> seen;
  for (Ps_BodyTag* solid : solids_) RectifyLayerForABody(Ps_TagOf(solid), seen);
  for (Ps_AssemblyTag* assembly : assemblies_)
    for (int body : bodiesUnder(assembly)) RectifyLayerForABody(body, seen);
  return ZORIResult::Success;
}

ZORIResult Ps_DocumentTag::RectifyLayerForABody(int body, ZORQHashMap<int, int>& seenLayers) {
  // The first entity met of a layer starts its list afresh; later ones join it.
  auto rectify = [&](int entity, int number) {
    ZORQGenericLayer* layer = number >= 0 ? layerWithId(number) : nullptr;
    if (!layer) return;
    if (seenLayers.contains(number)) {
      layer->AddEntity(entity);
    } else {
      seenLayers.add(number, 1);
      layer->SetEntities(1, &entity);
    }
  };
  const int bodyLayer = takeLayerNumber(body, 0);
  rectify(body, bodyLayer);
  forEachBoundaryEntity(body, [&](int entity, bool) {
    const int layer = takeLayerNumber(entity, 0);
    if (layer != bodyLayer) rectify(entity, layer);
  });
  return ZORIResult::Success;
}
