// What the importer tests share: a loaded component, a writer document, a small source of a translator type
// of its own whose bodies are trees of named nodes, and an importer that records the routes it is sent down.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "document/ps_documenttag.h"
#include "importer/zorqgenericbrepimporter.h"
#include "support/jgeneric/component.h"
#include "zorcconversionstageevent.h"
#include "zorcevent.h"
#include "zorqbrepexporter.h"
#include "zorqentityevents.h"
#include "zorqgeometryexporter.h"
#include "zorqgkgeometryexporter.h"
#include "zorqinternaloptionmanager.h"
#include "zorqtranslationevents.h"

namespace import_test {

// A source document that only tells its type ("SCRIPTED" is the translator "JScripted").
class SourceDocument : public ZORQDocument {
 public:
  // The type text is all the document answers with, and the copy tests vary it to make the source
  // pass for another translator.
  explicit SourceDocument(const char* type) : type_(type) {}
  ZORIResult GetType(ZORQString& type) const override {
    type = type_;
    return ZORIResult::Success;
  }

 private:
  ZORQString type_;
};

// One entity of the source; its address is its identifier's entity.
struct Node {
  std::string name;
  // Children are plain pointers that own nothing. The nodes themselves live in the nodes_ of the
  // ScriptedSource that made them, so a tree must not be used after its source is gone.
  std::vector<Node*> lumps, volumes, shells, faces, wires, acorns;
  std::optional<std::array<double, 3>> point;  // a free point's coordinates, none when unreadable
};

// Points of the nodes; curves and surfaces are framework geometry, found by their persistent identifiers.
class ScriptedGeometry : public ZORQGkGeometryExporter {
 public:
  // A null entity or a node without a point answers Failure and leaves the coordinates as they
  // were.
  ZORIResult GetCartesianPointData(const ZORQIdentifier& point, double coordinates[3]) override {
    const Node* node = static_cast<const Node*>(point.GetEntity());
    if (!node || !node->point) return ZORIResult::Failure;
    for (int i = 0; i < 3; ++i) coordinates[i] = (*node->point)[i];
    return ZORIResult::Success;
  }
};

// A test builds the tree first with body, add and solid, and the importer then walks it through
// the count and At overrides. Both sides meet in the identifier: at wraps a node's address in one,
// and of turns it back into the node.
class ScriptedSource : public ZORQBRepExporter {
 public:
  explicit ScriptedSource(ZORQDocument* document) : ZORQBRepExporter(document) {}

  // Makes a node that hangs nowhere yet. The reference stays good while more nodes are made, so
  // tests may keep it and go on building.
  Node& node(const std::string& name) { return nodes_.emplace_back(Node{name, {}, {}, {}, {}, {}, {}, {}}); }
  // Unlike node, this also lists the node in bodies, which is what makes GetNumberOfBodies and
  // GetBodyAt report it.
  Node& body(const std::string& name) { return *bodies.emplace_back(&node(name)); }
  // A child of the parent in the list.
  Node& add(std::vector<Node*>& list, const std::string& name) { return *list.emplace_back(&node(name)); }
  // A body of one lump, one volume, one shell of the faces.
  Node& solid(const std::string& name, int faces) {
    // For example, solid("solid", 2) gives the body "solid" with solid.L, solid.V and solid.S
    // under one another, and the faces solid.F0 and solid.F1 in the shell.
    Node& b = body(name);
    // The calls nest from the inside out: the lump is added to the body, the volume to that lump
    // and the shell to that volume. The body's own shells and faces lists stay empty, so a test
    // can add loose ones beside the lump.
    Node& shell = add(add(add(b.lumps, name + ".L").volumes, name + ".V").shells, name + ".S");
    for (int i = 0; i < faces; ++i) add(shell.faces, name + ".F" + std::to_string(i));
    return b;
  }

  // The position in these lists is the index the importer asks by. Free points are nodes made with
  // node, so that they do not count as bodies too.
  std::vector<Node*> bodies, freePoints;
  // These are not nodes, so they are kept as whole identifiers and must never be passed to of,
  // which would read their entity as a Node.
  std::vector<ZORQIdentifier> freeCurves, freeSurfaces;
  std::vector<std::string> facesAsked;  // faces whose loops were asked for, in order
  int released = 0;                     // faces whose surface was released
  // Counts the calls to Copy, whatever answer they got.
  int copies = 0;
  bool countsAsked = false;
  ZORQRepType type = ZORQRepType::BRep;
  // Failure by default, because Copy never fills in its output identifier.
  ZORIResult copyAnswer = ZORIResult::Failure;
  // GetGeometryExporter hands out the address of this member, so it lasts as long as the source
  // and is not the caller's to delete.
  ScriptedGeometry geometry;

  ZORIResult GetGeometryExporter(ZORQGeometryExporter*& exporter) override {
    exporter = &geometry;
    return ZORIResult::Success;
  }
  ZORQRepType GetType() const override { return type; }
  ZORIResult GetNumberOfBodies(int& count) override {
    // Noted before answering, so that a test can tell whether the importer got as far as asking
    // for bodies at all.
    countsAsked = true;
    return size(bodies, count);
  }
  ZORIResult GetBodyAt(int index, ZORQIdentifier& body) override { return at(bodies, index, body); }
  ZORIResult GetNumberOfFreePoints(int& count) override { return size(freePoints, count); }
  ZORIResult GetFreePointAt(int index, ZORQIdentifier& point) override { return at(freePoints, index, point); }
  ZORIResult GetNumberOfFreeCurves(int& count) override { return size(freeCurves, count); }
  ZORIResult GetFreeCurveAt(int index, ZORQIdentifier& curve) override { return at(freeCurves, index, curve); }
  ZORIResult GetNumberOfFreeSurfaces(int& count) override { return size(freeSurfaces, count); }
  ZORIResult GetFreeSurfaceAt(int index, ZORQIdentifier& surface) override { return at(freeSurfaces, index, surface); }
  ZORIResult GetNumberOfLumpsFromBody(const ZORQIdentifier& b, int& n) override { return size(of(b).lumps, n); }
  ZORIResult GetLumpFromBodyAt(const ZORQIdentifier& b, int i, ZORQIdentifier& c) override {
    return at(of(b).lumps, i, c);
  }
  // Only shells directly under the body count here. A body from solid answers 0, since its shell
  // hangs under the volume.
  ZORIResult GetNumberOfShellsFromBody(const ZORQIdentifier& b, int& n) override { return size(of(b).shells, n); }
  ZORIResult GetShellFromBodyAt(const ZORQIdentifier& b, int i, ZORQIdentifier& c) override {
    return at(of(b).shells, i, c);
  }
  ZORIResult GetNumberOfFacesFromBody(const ZORQIdentifier& b, int& n) override { return size(of(b).faces, n); }
  ZORIResult GetFaceFromBodyAt(const ZORQIdentifier& b, int i, ZORQIdentifier& c) override {
    return at(of(b).faces, i, c);
  }
  ZORIResult GetNumberOfWiresFromBody(const ZORQIdentifier& b, int& n) override { return size(of(b).wires, n); }
  ZORIResult GetNumberOfAcornsFromBody(const ZORQIdentifier& b, int& n) override { return size(of(b).acorns, n); }
  ZORIResult GetNumberOfVolumesFromLump(const ZORQIdentifier& l, int& n) override { return size(of(l).volumes, n); }
  ZORIResult GetVolumeFromLumpAt(const ZORQIdentifier& l, int i, ZORQIdentifier& c) override {
    return at(of(l).volumes, i, c);
  }
  ZORIResult GetNumberOfShellsFromVolume(const ZORQIdentifier& v, int& n) override { return size(of(v).shells, n); }
  ZORIResult GetShellFromVolumeAt(const ZORQIdentifier& v, int i, ZORQIdentifier& c) override {
    return at(of(v).shells, i, c);
  }
  ZORIResult GetNumberOfFacesFromShell(const ZORQIdentifier& s, int& n) override { return size(of(s).faces, n); }
  ZORIResult GetFaceFromShellAt(const ZORQIdentifier& s, int i, ZORQIdentifier& c) override {
    return at(of(s).faces, i, c);
  }
  // A node has no list of loops, so each face claims exactly one. The call serves to log the
  // face's name, once for each time it is asked.
  ZORIResult GetNumberOfLoopsFromFace(const ZORQIdentifier& face, int& count) override {
    facesAsked.push_back(of(face).name);
    count = 1;
    return ZORIResult::Success;
  }
  // Releases of other kinds of geometry succeed as well but are not counted.
  ZORIResult ReleaseGeometryOfTopology(const ZORQIdentifier&, int kind) override {
    if (kind == SurfaceGeometry) ++released;
    return ZORIResult::Success;
  }
  ZORIResult Copy(const ZORQIdentifier&, ZORQIdentifier&) override {
    ++copies;
    return copyAnswer;
  }

 private:
  // Has no null check: the identifier must be one that the node overload of at made.
  static Node& of(const ZORQIdentifier& id) { return *static_cast<Node*>(id.GetEntity()); }
  // An empty list is a success with a count of 0, not a failure. The template serves node lists
  // and identifier lists alike.
  template <class Item>
  static ZORIResult size(const std::vector<Item>& list, int& count) {
    count = static_cast<int>(list.size());
    return ZORIResult::Success;
  }
  // Valid indices run from 0 to the size less one; anything else is a Failure that leaves the item
  // untouched.
  static ZORIResult at(const std::vector<ZORQIdentifier>& list, int index, ZORQIdentifier& item) {
    if (index < 0 || index >= static_cast<int>(list.size())) return ZORIResult::Failure;
    item = list[index];
    return ZORIResult::Success;
  }
  static ZORIResult at(const std::vector<Node*>& list, int index, ZORQIdentifier& child) {
    if (index < 0 || index >= static_cast<int>(list.size())) return ZORIResult::Failure;
    // Only the entity is set. The same node gives the same address each time, so identifiers made
    // at different moments lead back to one node.
    child = ZORQIdentifier(list[index], nullptr, nullptr, nullptr);
    return ZORIResult::Success;
  }

  // A deque does not move its elements when it grows at the end. In a vector, a new node could
  // move the others and leave the child pointers and identifiers dangling.
  std::deque<Node> nodes_;
};

// The importer with its routes recorded in place of run ("topology B", "trim B stitch solid", "wire B").
class RecordingImporter : public ZORQGenericBRepImporter {
 public:
  using ZORQGenericBRepImporter::ImportTrimBody;
  using ZORQGenericBRepImporter::ImportWireBody;
  using ZORQGenericBRepImporter::ZORQGenericBRepImporter;

  // Success tells the driver that the body was taken, though nothing was built.
  ZORIResult ImportTopologyBody(ZORQBRepExporter*, const ZORQIdentifier& body, Gk_ImportContext*) override {
    routes.push_back("topology " + name(body));
    return ZORIResult::Success;
  }
  ZORIResult ImportTrimBody(ZORQBRepExporter*, const ZORQIdentifier& body, Gk_ImportContext*, bool stitch,
                            bool fromSolid) override {
    // The flags add their words in this order and a false flag adds nothing: body "solid" with
    // both set reads "trim solid stitch solid", with only fromSolid "trim solid solid".
    routes.push_back("trim " + name(body) + (stitch ? " stitch" : "") + (fromSolid ? " solid" : ""));
    return ZORIResult::Success;
  }
  ZORIResult ImportWireBody(ZORQBRepExporter*, const ZORQIdentifier& body, Gk_ImportContext*, bool fromSolid) override {
    routes.push_back("wire " + name(body) + (fromSolid ? " solid" : ""));
    return ZORIResult::Success;
  }

  std::vector<std::string> routes;

 private:
  // Works only for identifiers whose entity is a Node, thus for bodies of a ScriptedSource.
  static std::string name(const ZORQIdentifier& body) { return static_cast<Node*>(body.GetEntity())->name; }
};

// The events of a scope, as they are fired.
class EventLog : public ZORCEventListener {
 public:
  // Listening starts here and ends in the destructor, so a test declares the log after its
  // preparations and just before the call it watches. Unsubscribing keeps the bus from calling a
  // dead listener.
  EventLog() { ZORCEventBus::Subscribe(this); }
  ~EventLog() override { ZORCEventBus::Unsubscribe(this); }
  void OnEvent(ZORCEvent& event) override {
    // A cast to another event class gives null, so each line picks out its own kind. Finished
    // stages are skipped, which keeps a stage from being listed again when it ends.
    if (auto* stage = dynamic_cast<ZORCConversionStageEvent*>(&event); stage && !stage->IsFinished())
      stages.push_back({stage->GetStageName(), stage->GetCount(), stage->GetWeight()});
    if (auto* error = dynamic_cast<ZORQErrorEvent*>(&event)) errors.push_back(error->GetCode());
    if (auto* start = dynamic_cast<ZORQStartTranslateEntityEvent*>(&event))
      entities.push_back(start->GetEntityKind() + " " + std::to_string(start->GetNumber()));
    if (auto* warning = dynamic_cast<ZORQWarningEvent*>(&event)) warnings.push_back(warning->GetText());
    if (auto* repair = dynamic_cast<ZORQStartTranslateRepairEvent*>(&event)) repairs.push_back(repair->GetIndex());
  }
  struct Stage {
    std::string name;
    int count;
    double weight;
  };
  // The first stage of that name.
  const Stage* stage(const std::string& name) const {
    for (const Stage& s : stages)
      if (s.name == name) return &s;
    // Null means that no such stage began, which tests also use to show its absence. A pointer
    // found here holds only until the next stage is pushed.
    return nullptr;
  }
  std::vector<Stage> stages;
  std::vector<int> errors;
  std::vector<int> repairs;
  std::vector<std::string> entities;
  std::vector<std::string> warnings;
};

// A failed ASSERT leaves only this function, not the calling test: an unknown key marks the test
// as failed, and the test runs on without the setting.
inline void setInternal(const char* key, const ZORQValue& value) {
  ZORQOption* option = ZORQInternalOptionManager::GetOption(key);
  ASSERT_NE(option, nullptr) << key;
  option->SetValue(value);
}

// A loaded component with a writer document and a scripted source over a source document of the type.
class ImportTest : public jgeneric::testing::LoadedComponent {
 protected:
  void SetUp() override {
    jgeneric::testing::LoadedComponent::SetUp();
    target_ = ZORQDocumentHandle(new Ps_DocumentTag(false, true));
    target_->SetNativeDocumentCaptive(false);
  }
  // The sources and the target document are let go while the component is still loaded, so the
  // base class comes last here and first in SetUp.
  void TearDown() override {
    sources_.clear();
    target_ = ZORQDocumentHandle();
    // Internal options are shared by all tests of the process, so a value set in one test would
    // otherwise reach the next.
    ZORQInternalOptionManager::ResetAllToDefaults();
    jgeneric::testing::LoadedComponent::TearDown();
  }

  // The cast holds because SetUp makes the document as this very type. Call it only between SetUp
  // and TearDown.
  Ps_DocumentTag& target() { return *static_cast<Ps_DocumentTag*>(target_.get()); }
  // Each call makes a new document and a new source. The returned reference stays valid until
  // TearDown even when more sources are added, since the vectors hold handles and only those move.
  ScriptedSource& source(const char* type = "SCRIPTED") {
    sourceDocuments_.emplace_back(new SourceDocument(type));
    sources_.emplace_back(new ScriptedSource(sourceDocuments_.back().get()));
    return *static_cast<ScriptedSource*>(sources_.back().GetObject());
  }

 private:
  ZORQDocumentHandle target_;
  // A source is given its document as a bare pointer, so the handles are kept here. They are
  // declared before sources_ and thus destroyed after it.
  std::vector<ZORQDocumentHandle> sourceDocuments_;
  std::vector<ZORQReferenceHandle> sources_;
};

}  // namespace import_test
