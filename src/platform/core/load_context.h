#pragma once
#include <string>
#include <vector>

class Object;
class ObjectPath;
class Record;

// Where a content load is and how it resolves references. The loader that drives a load
// keeps the place (file, object path, component, field) so errors can name it. By itself it
// loads plain data (sound recipes, scripts), which refers to nothing.
class LoadContext {
public:
    virtual ~LoadContext() = default;

    // The object a reference names (its type part aside): a path inside the file being loaded,
    // or a prefab's root or an object inside it.
    virtual Object* FindObject(const ObjectPath& ref);
    virtual const Record* LoadRecord(const std::string& path);

    class Scope {
    public:
        Scope(std::vector<std::string>& stack, std::string part) : stack_(stack) { stack_.push_back(std::move(part)); }
        ~Scope() { stack_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::vector<std::string>& stack_;
    };
    Scope EnterField(const std::string& name) { return Scope(fields_, name); }
    Scope EnterIndex(size_t index) {
        // Appended to, not prefixed: GCC 12 takes the prefix insert for an overlapping copy.
        std::string part(1, '[');
        part += std::to_string(index);
        part += ']';
        return Scope(fields_, std::move(part));
    }

    std::string file;
    std::string objectPath;
    std::string component;

    // "content/x.json: object 'a/b': Type.field[2].sub"
    std::string Where() const;

private:
    std::vector<std::string> fields_;
};
