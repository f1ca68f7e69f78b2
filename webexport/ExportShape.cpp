/*
 * Builds shapes and turns a tree of them into TypeScript source. One Declarations object walks the
 * tree recursively from the root: each step returns the text that stands where the shape is used,
 * and a named object or union also appends its own declaration to a text shared by the whole walk.
 * Inner declarations are appended before the ones that mention them, so a root object comes last.
 */
#include "ExportShape.h"

#include <algorithm>
#include <utility>

namespace webexport {

Shape NamesShape(std::string typeName, std::vector<std::string> names) {
  return {Shape::Kind::Names, std::move(typeName), std::move(names), {}, {}};
}

Shape ObjectShape(std::string typeName, std::vector<Field> fields) {
  return {Shape::Kind::Object, std::move(typeName), {}, std::move(fields), {}};
}

// Takes only the type name and the names from `keys`, so that should be a Names shape; the value's
// shape becomes `items[0]`.
Shape RecordShape(const Shape& keys, Shape value) {
  return {Shape::Kind::Record, keys.typeName, keys.names, {}, {std::move(value)}};
}

Shape ListShape(Shape item) { return {Shape::Kind::List, {}, {}, {}, {std::move(item)}}; }

Shape TupleShape(std::vector<Shape> items) { return {Shape::Kind::Tuple, {}, {}, {}, std::move(items)}; }

namespace {

std::string Quoted(const std::string& name) { return '"' + name + '"'; }

// The names W and B become "W" | "B"; an empty list gives an empty text.
std::string Union(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : " | ") + Quoted(name);
  return text;
}

class Declarations {
 public:
  std::string Text() const { return text_; }

  // The type as written where it is used; a named one is declared once, before its first use.
  std::string TypeOf(const Shape& shape, const std::string& indent) {
    switch (shape.kind) {
      case Shape::Kind::Number:
        return "number";
      case Shape::Kind::Boolean:
        return "boolean";
      case Shape::Kind::String:
        return "string";
      case Shape::Kind::Names:
        if (shape.typeName.empty()) return Union(shape.names);
        Declare(shape.typeName, "export type " + shape.typeName + " = " + Union(shape.names) + ";\n");
        return shape.typeName;
      case Shape::Kind::Object: {
        if (shape.typeName.empty()) return Body(shape, indent);
        if (!Declared(shape.typeName)) {
          // The name is entered before the body is built but the text is appended after it, so
          // named types met inside the body land in text_ first.
          declared_.push_back(shape.typeName);
          const std::string body = Body(shape, "");
          text_ += "\nexport interface " + shape.typeName + " " + body + "\n";
        }
        return shape.typeName;
      }
      case Shape::Kind::Record: {
        // Going through TypeOf declares a named key union just as a field's would be, so both
        // share one declaration.
        const std::string keys = shape.typeName.empty() ? Union(shape.names) : TypeOf(NamesShape(shape.typeName, shape.names), indent);
        return "Record<" + keys + ", " + TypeOf(shape.items[0], indent) + ">";
      }
      case Shape::Kind::List: {
        const std::string item = TypeOf(shape.items[0], indent);
        // Without parentheses, "a" | "b"[] would make only the last name an array.
        const bool isUnion = shape.items[0].kind == Shape::Kind::Names && shape.items[0].typeName.empty();
        return isUnion ? "(" + item + ")[]" : item + "[]";
      }
      case Shape::Kind::Tuple: {
        std::string text = "[";
        for (const Shape& item : shape.items) text += (text.size() > 1 ? ", " : "") + TypeOf(item, indent);
        return text + "]";
      }
    }
    return "never";
  }

 private:
  bool Declared(const std::string& name) const {
    return std::find(declared_.begin(), declared_.end(), name) != declared_.end();
  }
  void Declare(const std::string& name, const std::string& declaration) {
    if (Declared(name)) return;
    declared_.push_back(name);
    text_ += "\n" + declaration;
  }
  std::string Body(const Shape& shape, const std::string& indent) {
    const std::string inner = indent + "  ";
    std::string body = "{\n";
    for (const Field& field : shape.fields) {
      // The key is written without quotes, so it has to be a valid TypeScript property name.
      body += inner + field.key + ": " + TypeOf(field.shape, inner) + ";";
      if (!field.note.empty()) body += "  // " + field.note;
      body += "\n";
    }
    return body + indent + "}";
  }

  std::string text_;
  std::vector<std::string> declared_;
};

}  // namespace

std::string TypeScriptOf(const Shape& root, const std::string& rootName) {
  // A copy, so that the root gets its name without altering the caller's shape.
  Shape named = root;
  named.typeName = rootName;
  Declarations declarations;
  declarations.TypeOf(named, "");
  return "// Written by the export with window.json, from the same description: edit that, not this.\n" +
         declarations.Text();
}

}  // namespace webexport
