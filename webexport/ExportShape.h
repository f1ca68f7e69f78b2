#pragma once
// The shape of the JSON the export writes: every key, its kind of value and the names an
// enum is written as. The page's TypeScript types are generated from it, and the export's
// test holds the written document against it, so the JSON and the types cannot part.

#include <string>
#include <vector>

namespace webexport {

struct Field;

struct Shape {
  enum class Kind {
    Number,
    Boolean,
    String,
    Names,   // one of `names`: an enum as its names
    Object,  // `fields`, no others
    Record,  // keys of the union `names`, each an `items[0]`
    List,    // any number of `items[0]`
    Tuple,   // exactly `items`, in order
  };
  Kind kind = Kind::Number;
  std::string typeName;  // a type of its own in the declarations; empty: written in place
  std::vector<std::string> names;
  std::vector<Field> fields;
  std::vector<Shape> items;
};

struct Field {
  std::string key;
  Shape shape;
  std::string note;  // a comment beside the key's declaration
};

inline Shape NumberShape() { return {Shape::Kind::Number, {}, {}, {}, {}}; }
inline Shape BooleanShape() { return {Shape::Kind::Boolean, {}, {}, {}, {}}; }
inline Shape StringShape() { return {Shape::Kind::String, {}, {}, {}, {}}; }
Shape NamesShape(std::string typeName, std::vector<std::string> names);
Shape ObjectShape(std::string typeName, std::vector<Field> fields);
Shape RecordShape(const Shape& keys, Shape value);
Shape ListShape(Shape item);
Shape TupleShape(std::vector<Shape> items);

// A TypeScript module that declares `root` as `rootName` and every named shape inside it
// as an exported type; an enum becomes a union of its names.
std::string TypeScriptOf(const Shape& root, const std::string& rootName);

}  // namespace webexport
