/*
 * Loads a STEP file into an XCAF document and then walks the document's labels to fill a model.
 * readStep runs the steps in order: units and header from the file, transfer into the document,
 * then TreeReader for assemblies, parts and attributes. ShapeIndex turns each part's shape into
 * bodies and afterwards answers which ids a sub-shape received. Everything is built in a local
 * model that replaces the caller's only on success. Failures come back as an Outcome, except a
 * shortage of memory, which is thrown as std::bad_alloc.
 */
#include "occ/step_reader.h"

#include <APIHeaderSection_MakeHeader.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfMemory.hxx>
#include <StepData_StepModel.hxx>
#include <TColStd_SequenceOfAsciiString.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TDF_LabelSequence.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <cerrno>
#include <new>

#include <NCollection_DataMap.hxx>
#include <TDF_LabelMapHasher.hxx>

#include "occ/shape_index.h"
#include "occ/units.h"
#include "occ/xde.h"

namespace step {
namespace {

// The first length unit the file's representations state; millimetres when it states none we know.
LengthUnit fileUnit(STEPCAFControl_Reader& reader) {
  TColStd_SequenceOfAsciiString lengths, angles, solidAngles;
  reader.ChangeReader().FileUnits(lengths, angles, solidAngles);
  // Names that unitNamed does not know are passed over, so a later known one can still decide.
  for (const TCollection_AsciiString& name : lengths)
    if (auto unit = unitNamed(name.ToCString())) return *unit;
  return {};
}

// A null handle, as for a header field left out, becomes an empty string.
std::string text(const Handle(TCollection_HAsciiString) & value) { return value ? value->ToCString() : ""; }

// Header lists count from 1. Two values "A" and "B" give "A; B", and a count of 0 gives an empty
// string.
template <typename Value>
std::string joined(int count, const Value& value) {
  std::string all;
  for (int i = 1; i <= count; ++i) all += (i > 1 ? "; " : "") + text(value(i));
  return all;
}

std::vector<std::pair<std::string, std::string>> fileHeader(STEPCAFControl_Reader& reader) {
  APIHeaderSection_MakeHeader header(reader.ChangeReader().StepModel());
  if (!header.IsDone()) return {};
  return {
      {"name", text(header.Name())},
      {"time stamp", text(header.TimeStamp())},
      {"author", joined(header.NbAuthor(), [&](int i) { return header.AuthorValue(i); })},
      {"organisation", joined(header.NbOrganization(), [&](int i) { return header.OrganizationValue(i); })},
      {"preprocessor", text(header.PreprocessorVersion())},
      {"originating system", text(header.OriginatingSystem())},
      {"authorisation", text(header.Authorisation())},
      {"description", joined(header.NbDescription(), [&](int i) { return header.DescriptionValue(i); })},
      {"schema", joined(header.NbSchemaIdentifiers(), [&](int i) { return header.SchemaIdentifiersValue(i); })},
  };
}

// Walks the label tree depth first and adds one definition per label, however many instances refer
// to it. The model is held by reference and shared with index_, so it must outlive the reader.
class TreeReader {
 public:
  TreeReader(const Handle(TDocStd_Document) & document, Model& model)
      : shapes_(shapeTool(document)),
        colours_(colourTool(document)),
        layers_(layerTool(document)),
        model_(model),
        index_(model) {}

  void readRoots() {
    TDF_LabelSequence roots;
    // Free shapes are those that no assembly uses as a component, which makes them the roots of
    // the tree.
    shapes_->GetFreeShapes(roots);
    for (const TDF_Label& root : roots) {
      const Id definition = definitionOf(root);
      model_.roots.push_back({definition, placementOf(XCAFDoc_ShapeTool::GetLocation(root)), {}, {}});
    }
  }

 private:
  Id definitionOf(const TDF_Label& label) {
    // A part used ten times is read once; the other nine uses get the known id.
    if (const Id* known = definitions_.Seek(label)) return *known;
    const Id id = Model::add(model_.definitions, Definition{.name = nameOf(label)});
    definitions_.Bind(label, id);
    if (XCAFDoc_ShapeTool::IsAssembly(label)) {
      readComponents(label, id);
    } else {
      std::vector<Id> bodies = index_.addPart(XCAFDoc_ShapeTool::GetShape(label));
      model_.definition(id).bodies = std::move(bodies);
      // Must follow addPart, since bodyOf and facesOf know only the shapes it has indexed.
      readSubShapes(label);
    }
    // Fetched only now, because reading components adds definitions to the same table and may move
    // its records.
    Definition& definition = model_.definition(id);
    definition.colour = colourOf(colours_, label);
    definition.layers = layersOf(layers_, label);
    return id;
  }

  void readComponents(const TDF_Label& assembly, Id id) {
    TDF_LabelSequence components;
    XCAFDoc_ShapeTool::GetComponents(assembly, components);
    for (const TDF_Label& component : components) {
      TDF_Label referred;
      if (!XCAFDoc_ShapeTool::GetReferredShape(component, referred)) continue;
      // The instance is complete before its assembly is looked up, as definitionOf may recurse and
      // add definitions in between.
      Instance instance{definitionOf(referred), placementOf(XCAFDoc_ShapeTool::GetLocation(component)),
                        nameOf(component), colourOf(colours_, component)};
      model_.definition(id).components.push_back(std::move(instance));
    }
  }

  // Attributes of bodies, shells and faces; a face's own colour wins over its shell's.
  void readSubShapes(const TDF_Label& part) {
    TDF_LabelSequence subShapes;
    XCAFDoc_ShapeTool::GetSubShapes(part, subShapes);
    // Faces are set aside and painted last, so their colours overwrite those of shells whatever
    // order the labels come in.
    std::vector<TDF_Label> faces;
    for (const TDF_Label& label : subShapes) {
      const TopoDS_Shape shape = XCAFDoc_ShapeTool::GetShape(label);
      if (shape.ShapeType() == TopAbs_FACE) {
        faces.push_back(label);
      } else if (const Id body = index_.bodyOf(shape)) {
        // A body's colour stays on the body and is not copied to its faces.
        Body& record = model_.bodies[body - 1];
        record.name = nameOf(label);
        record.colour = colourOf(colours_, label);
        record.layers = layersOf(layers_, label);
      } else {
        // What is neither a face nor a body, such as a shell within a solid, passes on its colour
        // alone; its name and layers are not kept.
        paint(shape, label);
      }
    }
    for (const TDF_Label& label : faces) paint(XCAFDoc_ShapeTool::GetShape(label), label);
  }

  void paint(const TopoDS_Shape& shape, const TDF_Label& label) {
    // A label without a colour changes nothing, so such a face keeps the colour its shell gave it.
    if (const std::optional<Colour> colour = colourOf(colours_, label))
      for (Id face : index_.facesOf(shape)) model_.faces[face - 1].colour = colour;
  }

  Handle(XCAFDoc_ShapeTool) shapes_;
  Handle(XCAFDoc_ColorTool) colours_;
  Handle(XCAFDoc_LayerTool) layers_;
  Model& model_;
  ShapeIndex index_;
  NCollection_DataMap<TDF_Label, Id, TDF_LabelMapHasher> definitions_;
};

// The geometry library catches its own failed allocations and says only that a step failed; the C library's
// errno still tells a shortage of memory, which the converter reports as such.
Outcome refusal(const std::string& why) {
  if (errno == ENOMEM) throw std::bad_alloc();
  return Outcome::failure(why);
}

}  // namespace

Outcome readStep(const std::filesystem::path& file, Model& model) {
  std::error_code error;
  // The error_code overload reports failure by returning false instead of throwing. A folder is
  // refused here too.
  if (!std::filesystem::is_regular_file(file, error)) return Outcome::failure(file.string() + ": no such file");
  try {
    // Successful calls do not reset errno, so an ENOMEM left from earlier work would make refusal
    // report a shortage that never happened.
    errno = 0;
    initialiseTranslator();
    STEPCAFControl_Reader reader;
    // The modes have to be set before Transfer, which consults them.
    reader.SetColorMode(true);
    reader.SetNameMode(true);
    reader.SetLayerMode(true);
    if (reader.ReadFile(file.c_str()) != IFSelect_RetDone) return refusal(file.string() + ": not a readable STEP file");
    Model read;
    // The unit is needed before the transfer, since the document is set to it below.
    read.unit = fileUnit(reader);
    read.header = fileHeader(reader);
    Handle(TDocStd_Document) document = newDocument();
    // Lengths stay in the file's unit: the translator scales them into the document's.
    XCAFDoc_DocumentTool::SetLengthUnit(document, read.unit.millimetres, UnitsMethods_LengthUnit_Millimeter);
    if (!reader.Transfer(document)) return refusal(file.string() + ": no shape could be read");
    TreeReader(document, read).readRoots();
    if (read.roots.empty()) return refusal(file.string() + ": holds no shape");
    model = std::move(read);
    return {};
  } catch (const Standard_OutOfMemory&) {
    // Standard_OutOfMemory derives from Standard_Failure, so this handler has to stand before the
    // general one.
    throw std::bad_alloc();  // the converter tells every component's shortage alike
  } catch (const Standard_Failure& failure) {
    return Outcome::failure(file.string() + ": " + failure.GetMessageString());
  }
}

}  // namespace step
