// Reads one source body through its B-rep exporter into the model: its lumps, shells, faces, loops, coedges, edges
// and vertices, their geometry, and the body's and faces' attributes. Shared edges and vertices stay shared:
// entities are known by their identifiers' entity fields.
#pragma once

#include <unordered_map>
#include <vector>

#include "occ/model.h"
#include "writer/geometry_reader.h"
#include "zorqattributeexporter.h"
#include "zorqbrepexporter.h"

namespace step::plugin {

class BodyReader {
 public:
  // Without an attribute exporter nothing but shapes is read; layers only when asked for.
  BodyReader(Model& model, ZORQBRepExporter& source, ZORQGeometryExporter& geometry, ZORQAttributeExporter* attributes,
             bool layers);

  // The bodies made for the source body (a solid may come with sheets beside it); none when it could not be read.
  std::vector<Id> read(const ZORQIdentifier& body);
  // How many faces, loops and coedges could not be read so far; the bodies were made without them.
  int lost() const { return lost_; }

 private:
  // Which parameter curves of a face's coedges are taken: the writing layer projects the others.
  enum class ParameterCurves { None, OfCurvelessEdges, All };
  using Entities = std::unordered_map<void*, Id>;

  bool readLumps(const ZORQIdentifier& body, Body& into);
  std::vector<Id> readBodyShells(const ZORQIdentifier& body);
  std::optional<Id> looseFaces(const ZORQIdentifier& body);
  bool readWires(const ZORQIdentifier& body, Body& into);
  bool readAcorns(const ZORQIdentifier& body, Body& into);
  std::optional<Id> readShell(const ZORQIdentifier& shell);
  bool readFace(const ZORQIdentifier& face, Id shell);
  bool readLoop(const ZORQIdentifier& loop, Id face, ParameterCurves taken);
  std::optional<Id> readCoedge(const ZORQIdentifier& coedge, Id loop, ParameterCurves taken);
  std::optional<Id> edge(const ZORQIdentifier& edge);
  std::optional<Id> vertex(const ZORQIdentifier& vertex);
  void joinPartners(Id shell);
  void readAttributes(const ZORQIdentifier& source, Body& body);
  Id add(Body body);

  Model& model_;
  ZORQBRepExporter& source_;
  GeometryReader geometry_;
  ZORQAttributeExporter* attributes_;  // none: no names, colours or layers
  bool layers_;
  Entities edges_, vertices_;
  int lost_ = 0;
};

}  // namespace step::plugin
