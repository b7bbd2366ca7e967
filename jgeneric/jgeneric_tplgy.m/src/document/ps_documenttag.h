// The component's translation document: a part file of the kernel opened for reading (the representation
// adapters walk its bodies and assemblies) or for writing (the importers fill them, and the document saves
// them). The lists hold kernel tags in tag-class pointers and own nothing: taking a tag off a list never
// deletes the entity. Layers are process-wide and outlive a conversion: they are emptied only when the
// kernel session starts and stops.
#pragma once

#include "document/zorqpscachemap.h"
#include "ps_cocoontag.h"
#include "zorqdocument.h"
#include "zorqdynamicarray.h"
#include "zorqhashlist.h"
#include "zorqhashmap.h"
#include "zorqstring.h"
#include "zorqunit.h"

class Ps_AssemblyTag;
class Ps_BodyTag;
class ZORQGenericLayer;
class ZORQGenericLayerFilter;
class ZORQAssemblyComponentTransform;
class ZORQRGBColor;

class Ps_DocumentTag : public ZORQDocument {
 public:
  // Kinds of surface by which faces are chosen; the numbering is this document's own.
  enum SurfaceCode : int {
    WholeBody = 0,
    Plane = 1,
    Cylinder = 2,
    Cone = 3,
    Sphere = 4,
    Torus = 5,
    Spun = 6,
    Swept = 7,
    Offset = 8,
    Blend = 9,
    BSurface = 10,
  };

  // The kernel's transmit format with which the file was read.
  enum FileSaveType : int { Text = 0, Binary = 1, TextCompressed = 2, BinaryCompressed = 3 };

  // The native-document type of kernel tags handed over in memory (a caller's ZORQDynamicArray<int>).
  static constexpr const char* NativeEntities = "ZORQEntities";
  static constexpr const char* DocumentType = "GENERIC";

  Ps_DocumentTag(bool reader = true, bool writer = false);
  ~Ps_DocumentTag() override;

  ZORIResult GetType(ZORQString& type) const override;
  ZORIResult GetCADSystemKernelAndToolkitInfo(ZORQString& info) override;
  ZORIResult GetNativeDocument(void*& native, const ZORQString& type) override;
  ZORIResult SetNativeDocument(void* native, const ZORQString& type) override;
  ZORIResult ProcessUserOptions() override;
  ZORIResult GetSupportedExportRepTypes(ZORQRepTypes& types) override;
  ZORIResult GetSupportedImportRepTypes(const ZORQRepTypes& offered, ZORQRepTypes& accepted) override;
  ZORIResult GetPreferredExportRepTypes(ZORQRepTypes& types) override;
  ZORIResult SetInternalOption(const ZORQString& name, const ZORQValue& value) override;
  ZORIResult GetTrevaneExportRep(ZORQRepType& type, ZORQExportRepresentation*& representation) override;
  ZORIResult GetTrevaneImportRep(ZORQRepType& type, ZORQImportRepresentation*& representation) override;
  ZORIResult DoLoadHeader() override;
  ZORIResult DoLoad() override;
  ZORIResult DoPostProcess() override;
  ZORIResult DoSave() override;
  ZORIResult SetTranslationContext(ZORQConverter* context) override;
  ZORIResult GetDefaultUnit(ZORQUnit& unit) override;
  ZORIResult UpdateFileHeaderInfo() override;
  bool AddBody(void* body) override;
  bool AddAssembly(void* assembly) override;
  ZORIResult SetExporterOptions(ZORQExportRepresentation* exporter) override;
  ZORIResult GetRequiredOptions(ZORQOptions& options) override;

  bool isReader() const { return reader_; }
  bool isWriter() const { return writer_; }

  // Options and units.
  void UpdatePs_OptionDocUnit();
  // Rescales every solid and assembly from the document's unit to the target, which becomes the document's;
  // nothing happens when the units agree or either has no conversion.
  void applyUnit(const Gk_Unit& target);
  ZORIResult SetRequiredOptionsOfKernel(const ZORQOptions&) { return ZORIResult::Success; }
  FileSaveType GetDocumentSaveType() const { return saveType_; }
  void SetDocumentSaveType(FileSaveType type) { saveType_ = type; }
  ZORQString GetVersionString() const { return versionString_; }
  void SetVersionString(ZORQString version) { versionString_ = std::move(version); }

  // Part file.
  ZORIResult PopulateEntities();
  bool AddPart(int tag);
  const ZORQDynamicArray<int>& GetParts() const { return partTags_; }
  bool save();
  bool appendAssemblyAsBodies(Ps_AssemblyTag* assembly);

  // Bodies and assemblies.
  bool appendSolid(Ps_BodyTag* body);
  bool appendAssembly(Ps_AssemblyTag* assembly);
  bool AddEntity(int tag);
  int GetNumberOfSolids() const { return solids_.count(); }
  int GetNumberOfAssemblies() const { return assemblies_.count(); }
  // Null for an index outside the list.
  void* GetSolidAt(int index) const;
  void* GetAssemblyAt(int index) const;
  Ps_AssemblyTag* GetRootAssembly() const;
  ZORQDynamicArray<Ps_BodyTag*> GetSolids() const { return solids_; }
  ZORQDynamicArray<Ps_AssemblyTag*> GetAssemblies() const { return assemblies_; }
  void EmptyBodyVector() { solids_ = ZORQDynamicArray<Ps_BodyTag*>(); }
  void EmptyAssemblyVector() { assemblies_ = ZORQDynamicArray<Ps_AssemblyTag*>(); }
  bool ClearAssembliesAndBodies();
  void ResetBodyArray(ZORQDynamicArray<int> tags);
  void replaceAssemblies(ZORQHashMap<Ps_AssemblyTag*, Ps_AssemblyTag*>& replacements);
  void removeEmptyAssemblies();
  // A new, empty cocoon: the document's lists are not put into it.
  static Ps_CocoonTagHandle createCocoon();
  // The cocoon's bodies; the handle is released with the argument.
  static ZORQDynamicArray<Ps_BodyTag*> extractSolids(Ps_CocoonTagHandle cocoon);
  static ZORQDynamicArray<int> GetManifoldBodies(int body);
  bool SetManufacturingPointBody(int body);
  int GetManufacturingPointBody() const { return manufacturingPointBody_; }
  ZORIResult CreateGroupUnderDummyPointBody(int& group);
  // The working coordinate systems among the groups of the manufacturing point body.
  int GetNumberOfWCS() const;
  Ps_AssemblyTag* CreateAssemblyFromBodies(ZORQDynamicArray<Ps_BodyTag*> bodies);
  // Places the component's solids and assemblies under the first assembly (made when there is none), the
  // translation times the scale; a mirrored component through mirrored copies. The named instances made;
  // the colour is not used.
  ZORQDynamicArray<int> AddAssemblyComponent(Ps_DocumentTag* component, ZORQAssemblyComponentTransform& transform,
                                             ZORQRGBColor* colour, const ZORQString& name, double scale);
  // The definition name on every solid's label, and as every assembly's label; failure for an empty name.
  ZORIResult SetDefinitionName(const ZORQString& name);
  // Copies an entity into the current partition; bodies copied go to created. False when nothing was copied.
  static bool entityCopy(int entity, int& copy, ZORQDynamicArray<int>& created, bool flatten);

  // Post-processing.
  ZORIResult Validate(bool = false);
  // Seam splits (and, with the clean-model option, redundant-topology removal) on every non-wire solid and
  // every body placed under an assembly; always true.
  bool prepareForExport();
  // Face ids on the faces of every solid and placed body, numbered on across bodies or from 0 for each.
  void attachFaceIDs(bool continueNumbering);
  // Fills the topology caches for every solid and every body placed in an assembly, once per body.
  void FillCache();
  // The same for the given bodies, without their wire-frame shells.
  void FillCache(const ZORQDynamicArray<Ps_BodyTag*>& bodies);
  // Sheet bodies of the body's faces whose surfaces are of the given kinds (Ps_SurfaceCode); the body
  // itself for the code WholeBody. False when nothing was appended.
  static bool selectedFaces(int body, ZORQDynamicArray<int>& out, ZORQHashList<int> codes);
  // Sews the solids list in place (a list of fewer than two is left alone); 0x1010001 when sewing fails.
  ZORIResult stitchBodies();

  // The topology lists of bodies and shells, filled before the bodies are walked and emptied by every
  // document's construction and destruction, so that no cache outlives its document.
  static ZORQPSCacheMap bodyCacheMap;
  static ZORQPSShellCacheMap shellCacheMap;

  // Layers, process-wide.
  static ZORQDynamicArray<ZORQGenericLayer*> _layerVec;
  static ZORQDynamicArray<ZORQGenericLayerFilter*> _layerFilterVec;
  static ZORQHashMap<ZORQGenericLayer*, bool> _layerAttMap;

  static ZORQDynamicArray<ZORQGenericLayer*>& GetLayers() { return _layerVec; }
  static ZORQDynamicArray<ZORQGenericLayerFilter*>& GetLayerFilters() { return _layerFilterVec; }
  static ZORQHashMap<ZORQGenericLayer*, bool>* GetLayerAttMap() { return &_layerAttMap; }
  static int GetNumberOfLayers() { return _layerVec.count(); }
  // Null for an index outside the list.
  static ZORQGenericLayer* GetLayerAt(int index);
  int GetNumberOfLayerFilters() const { return _layerFilterVec.count(); }
  ZORQGenericLayerFilter* GetLayerFilterAt(int index) const;
  bool AddLayer(ZORQGenericLayer* layer);
  bool AddLayerFilter(ZORQGenericLayerFilter* filter);
  ZORIResult GetLayerById(int id, ZORQGenericLayer*& layer);
  // Layers from the layer numbers that the entities carry. keepAttributes null: the option decides.
  ZORIResult CreateLayers(bool* keepAttributes);
  ZORIResult CreateLayersForBodies(int layerDefinition);
  ZORIResult CreateLayersForAssemblies(int layerDefinition);
  // layerDefinition: the layer attributes' definition when they are to be removed as they are read, else 0.
  ZORIResult CreateLayersForBody(int body, int layerDefinition);
  ZORIResult RectifyLayers();
  ZORIResult RectifyLayerForABody(int body, ZORQHashMap<int, int>& seenLayers);
  // The bodies placed under the assembly, through its sub-assemblies, each once, in the order met.
  static ZORQDynamicArray<int> bodiesUnder(Ps_AssemblyTag* assembly);

 private:
  ZORIResult LoadPartsFromFile();
  // Moves the results into the partition that was current before the outermost document, and ends the
  // document partition; false when something could not be moved and is lost.
  bool TransferEntitiesToOldPartition();
  // Forgets the native-region attributes and, for a captive document, deletes its entities.
  void finalize();
  static void emptyCaches();
  ZORIResult unitAfterContext();
  // The factor from the document's length unit to metres.
  double metresPerUnit() const;
  // The file path of the document's file handle; false when it has none.
  bool filePath(ZORQString& path) const;

  bool reader_;
  bool writer_;
  bool preparedForExport_ = false;
  ZORQDynamicArray<Ps_BodyTag*> solids_;
  ZORQDynamicArray<Ps_AssemblyTag*> assemblies_;
  ZORQDynamicArray<int> partTags_;
  int manufacturingPointBody_ = 0;
  FileSaveType saveType_ = Text;
  ZORQString versionString_;
};
