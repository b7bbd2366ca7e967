// What the exporter tests share: a loaded component, a reader document over kernel bodies, its exporters as
// the document hands them out, and a walk through the B-rep exporter made the way the framework makes it.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "document/ps_documenttag.h"
#include "jmil/jmil.h"
#include "support/jgeneric/component.h"
#include "support/jgeneric/plainattributes.h"
#include "support/kernel/test_bodies.h"
#include "zorqbrepexporter.h"
#include "zorqreferencecount.h"

namespace export_test {

class ExportTest : public jgeneric::testing::LoadedComponent {
 protected:
  // The component is loaded before the document is made, and each test gets a new document without
  // the bodies or options of the one before.
  void SetUp() override {
    jgeneric::testing::LoadedComponent::SetUp();
    document_ = ZORQDocumentHandle(new Ps_DocumentTag(true, false));
    document_->SetNativeDocumentCaptive(false);
  }
  void TearDown() override {
    // Released in the reverse order of creation: the exporters, then the document they came from,
    // then the component that both run on.
    exporters_.clear();
    document_ = ZORQDocumentHandle();
    jgeneric::testing::LoadedComponent::TearDown();
  }

  // Valid between SetUp and TearDown, while the handle holds the document. The cast is static
  // because SetUp creates exactly this type.
  Ps_DocumentTag& document() { return *static_cast<Ps_DocumentTag*>(document_.get()); }

  // The exporter of the type, as the document hands it out; the test holds it as the framework does.
  template <class Exporter>
  Exporter& exporter(ZORQRepType type) {
    ZORQExportRepresentation* made = nullptr;
    EXPECT_EQ(document().GetTrevaneExportRep(type, made), ZORIResult::Success);
    // The handle keeps the exporter alive until TearDown, so the returned reference can be used
    // throughout the test. Growth of the vector moves handles, not exporters. Each call asks the
    // document again and adds another handle, so a test fetches its exporter once and keeps the
    // reference.
    exporters_.emplace_back(made);
    // The template argument has to fit the type asked for, as ZORQBRepExporter does with BRep.
    return *dynamic_cast<Exporter*>(made);
  }
  ZORQBRepExporter& brep() { return exporter<ZORQBRepExporter>(ZORQRepType::BRep); }

 private:
  ZORQDocumentHandle document_;
  std::vector<ZORQReferenceHandle> exporters_;
};

using jgeneric::testing::setInteger;
using jgeneric::testing::setText;

// An identifier with nothing but the tag: no type, no representation and no type name.
inline ZORQIdentifier identifierOf(ZORQMILTag tag) {
  return ZORQIdentifier(ZORQIdentifier::EntityOf(tag), nullptr, nullptr, nullptr);
}

// Brings the entity value back to a plain int, the form in which tests compare tags and Walk
// collects them.
inline int tagOf(const ZORQIdentifier& identifier) { return static_cast<int>(identifier.GetEntityValue()); }

// What a walk found: every identifier handed out, by kind, and the questions that failed.
struct Walk {
  // The keys are strings, so constants are matched by their text and not by their address.
  std::map<std::string, std::vector<ZORQIdentifier>> handedOut;  // by type constant, in walk order
  int failures = 0;

  // Folds repeated visits into one tag each. A kind that was never handed out gives an empty set,
  // which is how a sheet comes to have zero lumps.
  std::set<int> distinct(const char* type) const {
    std::set<int> tags;
    auto found = handedOut.find(type);
    if (found != handedOut.end())
      for (const ZORQIdentifier& id : found->second) tags.insert(tagOf(id));
    return tags;
  }
  int count(const char* type) const { return static_cast<int>(distinct(type).size()); }
};

// Walks the bodies of the exporter from body to vertex as the framework does: solids by lumps and volumes,
// sheets by shells, wires by wire-frame shells, points by acorns.
class Walker {
 public:
  // Keeps a reference, so the exporter must outlive the walker.
  explicit Walker(ZORQBRepExporter& exporter) : exporter_(exporter) {}

  // The result builds up in the walker and is returned as a copy. A second walk on the same object
  // would append to the first, which is why a test comparing two walks makes a new Walker for
  // each.
  Walk walk() {
    int bodies = 0;
    exporter_.GetNumberOfBodies(bodies);
    for (int i = 0; i < bodies; ++i) {
      ZORQIdentifier body;
      exporter_.GetBodyAt(i, body);
      note(body);
      walkBody(body);
    }
    return result_;
  }

  // Puts all four ways down to every body without asking for its type. The exporter's own gates
  // pick the right one: a refused lump or shell question skips its branch, and a count of wires or
  // acorns that stays zero skips its loop.
  void walkBody(const ZORQIdentifier& body) {
    int lumps = 0, shells = 0, wires = 0, acorns = 0;
    if (exporter_.GetNumberOfLumpsFromBody(body, lumps).isSuccess()) {
      for (int l = 0; l < lumps; ++l) {
        ZORQIdentifier lump, volume;
        exporter_.GetLumpFromBodyAt(body, l, lump);
        note(lump);
        int volumes = 0;
        exporter_.GetNumberOfVolumesFromLump(lump, volumes);
        for (int v = 0; v < volumes; ++v) {
          exporter_.GetVolumeFromLumpAt(lump, v, volume);
          note(volume);
          int count = 0;
          exporter_.GetNumberOfShellsFromVolume(volume, count);
          for (int s = 0; s < count; ++s) {
            ZORQIdentifier shell;
            exporter_.GetShellFromVolumeAt(volume, s, shell);
            walkShell(shell);
          }
        }
      }
    }
    if (exporter_.GetNumberOfShellsFromBody(body, shells).isSuccess()) {
      for (int s = 0; s < shells; ++s) {
        ZORQIdentifier shell;
        exporter_.GetShellFromBodyAt(body, s, shell);
        walkShell(shell);
      }
    }
    // Wires are found once the exporter has been pre-processed; before that the count is zero and
    // the edges of a wire body are not reached.
    exporter_.GetNumberOfWiresFromBody(body, wires);
    for (int w = 0; w < wires; ++w) {
      ZORQIdentifier wire;
      exporter_.GetWireFromBodyAt(body, w, wire);
      note(wire);
      int edges = 0;
      exporter_.GetNumberOfEdgesFromWire(wire, edges);
      for (int e = 0; e < edges; ++e) {
        ZORQIdentifier edge;
        exporter_.GetEdgeFromWireAt(wire, e, edge);
        walkEdge(edge);
      }
    }
    exporter_.GetNumberOfAcornsFromBody(body, acorns);
    for (int a = 0; a < acorns; ++a) {
      ZORQIdentifier acorn;
      // The acorn is not noted: it is the body itself, which walk() has recorded already. Its
      // vertices are.
      exporter_.GetAcornFromBodyAt(body, a, acorn);
      int vertices = 0;
      exporter_.GetNumberOfVerticesFromAcorn(acorn, vertices);
      for (int v = 0; v < vertices; ++v) {
        ZORQIdentifier vertex;
        exporter_.GetVertexFromAcornAt(acorn, v, vertex);
        note(vertex);
      }
    }
  }

  // Shared by the shells of volumes and those of sheet bodies. From here down each question is
  // expected to succeed, so every answer goes through check.
  void walkShell(const ZORQIdentifier& shell) {
    note(shell);
    int faces = 0;
    check(exporter_.GetNumberOfFacesFromShell(shell, faces));
    for (int f = 0; f < faces; ++f) {
      ZORQIdentifier face;
      check(exporter_.GetFaceFromShellAt(shell, f, face));
      note(face);
      int loops = 0;
      check(exporter_.GetNumberOfLoopsFromFace(face, loops));
      for (int l = 0; l < loops; ++l) {
        ZORQIdentifier loop;
        check(exporter_.GetLoopFromFaceAt(face, l, loop));
        note(loop);
        int coedges = 0;
        check(exporter_.GetNumberOfCoedgesFromLoop(loop, coedges));
        for (int c = 0; c < coedges; ++c) {
          ZORQIdentifier coedge, edge;
          check(exporter_.GetCoedgeFromLoopAt(loop, c, coedge));
          note(coedge);
          check(exporter_.GetEdgeFromCoedge(coedge, edge));
          // An edge is walked once for each coedge on it, so edges and vertices are recorded
          // repeatedly and counted by distinct tag later.
          walkEdge(edge);
        }
      }
    }
  }

  void walkEdge(const ZORQIdentifier& edge) {
    note(edge);
    // Pointers to the two member functions let one loop body handle both ends; a closed edge may
    // give the same vertex twice.
    for (auto end : {&ZORQBRepExporter::GetEdgeStartVertex, &ZORQBRepExporter::GetEdgeEndVertex}) {
      ZORQIdentifier vertex;
      check((exporter_.*end)(edge, vertex));
      if (vertex.IsValid()) note(vertex);
    }
  }

 private:
  void note(const ZORQIdentifier& id) {
    // Left out before its type is used as a key, which needs a real string.
    if (!id.IsValid()) return;
    result_.handedOut[id.GetType()].push_back(id);
    // Whatever the exporter hands out must name that same exporter as its representation, so that
    // later questions can find their way back to it.
    EXPECT_EQ(id.GetRepresentation(), &exporter_);
  }
  // Counts a failure without stopping the walk. The number asked for is still zero then, so the
  // loop below it is simply skipped.
  void check(ZORIResult result) {
    if (!result.isSuccess()) ++result_.failures;
  }

  ZORQBRepExporter& exporter_;
  Walk result_;
};

}  // namespace export_test
