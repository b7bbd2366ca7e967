#include "occ/step_writer.h"

#include <BRepBuilderAPI_Transform.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <STEPControl_StepModelType.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfMemory.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <new>

#include <map>
#include <optional>
#include <stdexcept>

#include "occ/replace_file.h"
#include "occ/shape_build.h"
#include "occ/units.h"
#include "occ/xde.h"

namespace step {
namespace {

constexpr int kGreatestTolerance = 1;  // write.precision.mode: the shapes' greatest tolerance

bool isIdentity(const Placement& p) {
  const Placement identity;
  auto same = [](const Vec3& a, const Vec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
  return same(p.x, identity.x) && same(p.y, identity.y) && same(p.z, identity.z) &&
         same(p.translation, identity.translation) && p.scale == 1;
}

// Open CASCADE places no shape by a mirroring location, so a mirrored instance X ↦ M·X is written as
// (M·S)·(S·X): a proper placement of a mirrored copy of the definition, S being the reflection in x = 0.
gp_Trsf reflection() {
  gp_Trsf mirror;
  mirror.SetMirror(gp_Ax2(gp::Origin(), gp::DX()));
  return mirror;
}

class TreeWriter {
 public:
  TreeWriter(const Model& model, const Handle(TDocStd_Document) & document)
      : model_(model),
        shapes_(shapeTool(document)),
        colours_(colourTool(document)),
        layers_(layerTool(document)),
        builder_(model) {}

  void writeRoots() {
    bool placed = false;
    for (const Instance& root : model_.roots) placed |= !isIdentity(root.placement);
    if (!placed) {
      for (const Instance& root : model_.roots) labelOf(root.definition, false);
    } else {
      // Free shapes cannot be placed: placed roots go into one assembly of their own.
      const TDF_Label top = shapes_->NewShape();
      for (const Instance& root : model_.roots) addComponent(top, root, transformOf(root.placement), false);
    }
    shapes_->UpdateAssemblies();
  }

 private:
  TDF_Label labelOf(Id id, bool mirrored) {
    const std::pair key{id, mirrored};
    if (auto known = labels_.find(key); known != labels_.end()) return known->second;
    const Definition& definition = model_.definition(id);
    TDF_Label label;
    if (definition.isAssembly()) {
      label = shapes_->NewShape();
      // S·(P·X) = (S·P·S)·(S·X)
      for (const Instance& component : definition.components) {
        const gp_Trsf placement = transformOf(component.placement);
        addComponent(label, component, mirrored ? mirror_ * placement * mirror_ : placement, mirrored);
      }
    } else {
      label = addPart(definition, mirrored);
    }
    setName(label, definition.name);
    if (definition.colour) colours_->SetColor(label, quantity(*definition.colour), XCAFDoc_ColorSurf);
    setLayers(label, definition.layers);
    labels_.emplace(key, label);
    return label;
  }

  // Places the definition, mirrored first when mirrorDefinition, by the given transform.
  void addComponent(const TDF_Label& assembly, const Instance& instance, gp_Trsf placement, bool mirrorDefinition) {
    if (placement.IsNegative()) {
      placement = placement * mirror_;
      mirrorDefinition = !mirrorDefinition;
    }
    const TDF_Label component =
        shapes_->AddComponent(assembly, labelOf(instance.definition, mirrorDefinition), TopLoc_Location(placement));
    setName(component, instance.name);
    if (instance.colour) colours_->SetColor(component, quantity(*instance.colour), XCAFDoc_ColorSurf);
  }

  TDF_Label addPart(const Definition& definition, bool mirrored) {
    std::vector<TopoDS_Shape> bodies;
    for (Id body : definition.bodies) bodies.push_back(builder_.body(body));
    TopoDS_Shape shape = single(bodies);
    std::optional<BRepBuilderAPI_Transform> copy;
    if (mirrored) {
      copy.emplace(shape, mirror_, true);
      shape = copy->Shape();
    }
    auto placed = [&](const TopoDS_Shape& original) { return copy ? copy->ModifiedShape(original) : original; };
    const TDF_Label label = shapes_->AddShape(shape, false);
    for (std::size_t i = 0; i < bodies.size(); ++i) writeBodyAttributes(label, definition.bodies[i], bodies[i], placed);
    return label;
  }

  template <typename Placed>
  void writeBodyAttributes(const TDF_Label& part, Id id, const TopoDS_Shape& shape, const Placed& placed) {
    const Body& body = model_.body(id);
    if (!body.name.empty() || body.colour || !body.layers.empty()) {
      const TDF_Label label = subLabel(part, placed(shape));
      setName(label, body.name);
      if (body.colour) colours_->SetColor(label, quantity(*body.colour), XCAFDoc_ColorSurf);
      setLayers(label, body.layers);
    }
    for (Id face : facesOf(body))
      if (const std::optional<Colour>& colour = model_.face(face).colour)
        colours_->SetColor(subLabel(part, placed(builder_.face(face))), quantity(*colour), XCAFDoc_ColorSurf);
  }

  void setLayers(const TDF_Label& label, const std::vector<std::string>& layers) {
    for (const std::string& layer : layers) layers_->SetLayer(label, TCollection_ExtendedString(layer.c_str(), true));
  }

  std::vector<Id> facesOf(const Body& body) const {
    std::vector<Id> shells = body.shells, faces;
    for (Id lump : body.lumps)
      for (Id shell : model_.lump(lump).shells) shells.push_back(shell);
    for (Id shell : shells)
      for (Id face : model_.shell(shell).faces) faces.push_back(face);
    return faces;
  }

  // The part's own label when the shape is the whole part.
  TDF_Label subLabel(const TDF_Label& part, const TopoDS_Shape& shape) {
    if (XCAFDoc_ShapeTool::GetShape(part).IsSame(shape)) return part;
    TDF_Label label;
    if (shapes_->FindSubShape(part, shape, label)) return label;
    return shapes_->AddSubShape(part, shape);
  }

  const Model& model_;
  Handle(XCAFDoc_ShapeTool) shapes_;
  Handle(XCAFDoc_ColorTool) colours_;
  Handle(XCAFDoc_LayerTool) layers_;
  ShapeBuilder builder_;
  const gp_Trsf mirror_ = reflection();
  std::map<std::pair<Id, bool>, TDF_Label> labels_;
};

}  // namespace

Outcome writeStep(const Model& model, const std::filesystem::path& file, const WriteOptions& options) {
  if (model.roots.empty()) return Outcome::failure(file.string() + ": the model holds nothing to write");
  try {
    initialiseTranslator();
    Handle(TDocStd_Document) document = newDocument();
    XCAFDoc_DocumentTool::SetLengthUnit(document, model.unit.millimetres, UnitsMethods_LengthUnit_Millimeter);
    TreeWriter(model, document).writeRoots();

    // The translator reads its settings when the writer is made.
    Interface_Static::SetCVal("write.step.schema", "AP214IS");
    Interface_Static::SetCVal("write.step.unit", unitCode(options.unit).c_str());
    // STEP keeps no tolerance per edge or vertex, only the file's uncertainty: a reader takes points closer
    // than it for one. Tolerant edges and vertices (sewn gaps, a vertex beside a pole) hold only to their own
    // tolerance, so the file states the greatest, not the average, or a reader drops their parameter curves
    // and rebuilds or splits their faces.
    Interface_Static::SetIVal("write.precision.mode", kGreatestTolerance);
    STEPCAFControl_Writer writer;
    writer.SetColorMode(true);
    writer.SetNameMode(true);
    writer.SetLayerMode(true);
    if (!writer.Transfer(document, STEPControl_AsIs))
      return Outcome::failure(file.string() + ": the shapes could not be translated");
    ReplaceFile output(file);
    if (!output.created()) return Outcome::failure(file.string() + ": cannot create a file in its folder");
    if (writer.Write(output.temporary().c_str()) != IFSelect_RetDone)
      return Outcome::failure(file.string() + ": the file could not be written");
    if (!output.commit()) return Outcome::failure(file.string() + ": cannot replace the file");
    return {};
  } catch (const Standard_OutOfMemory&) {
    throw std::bad_alloc();  // the converter tells every component's shortage alike
  } catch (const Standard_Failure& failure) {
    return Outcome::failure(file.string() + ": " + failure.GetMessageString());
  } catch (const std::out_of_range&) {
    return Outcome::failure(file.string() + ": the model names an entity it does not hold");
  }
}

}  // namespace step
