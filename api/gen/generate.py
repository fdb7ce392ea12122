#!/usr/bin/env python3
"""Turns a client's description table (api/<client>/<client>.api.json) into C++: the client's
traits and type names, one class per record, one class per API controller.

Usage: generate.py TABLE OUTDIR        writes the files (only those whose text changed)
       generate.py --list TABLE OUTDIR  prints the paths it would write, one a line

Table: {"namespace", "package", "apiVersion", "variant": "newer"|"older", "basePath",
"servers": [url, ...], "security": [default schemes], "records": [...], "apis": [...]}.
Record: {"name", "checkedRead"?, "strictNulls"?, "members": [{"json", "type", "required", "values"?, "minLength"?,
"minimum"?, "maximum"?, "deprecated"?, "secret"?}]}; a secret member's text form is a mask. A
checkedRead record refuses an answer whose required member is null, as its constructor would
(the first such member in table order is reported); others keep null there. A strictNulls
record refuses a null only for a required number, flag, identifier, date or enumeration, and
keeps null texts, lists and maps. API: {"name",
"operations": [{"name", "method", "path", "params": [{"name", "in": "path"|"query"|"body"|"file"|"form",
"type", "required", "wire"?}], "returns"?,
"contentTypes"?, "accepts"?, "security"?, "lenientAnswer"?, "answerRequired"?}]}. lenientAnswer: a 2xx answer
that cannot be read gives the answer type's default instead of failing (for callers that read
nothing from it and judge by the status). answerRequired: the plain forms fail with ApiException
when the answer was not read (a status outside 200 to 299 that the exception factory let through).
A param's "nonEmpty" refuses the empty text like a missing one. A member's "nullable" (numbers,
flags, identifiers, dates) is written only when it holds a value. A record's "key" (JSON names)
gives it IdentifyingKey(), the form in which it travels as a path parameter.
Types: text int long double float decimal bool guid datetime json file, map (text to any JSON),
map<text>, map<map>, list<T>, enum (with "values"), list<enum>, or a record's name.
"""
import json
import os
import re
import sys

CPP_KEYWORDS = {
    "alignas", "alignof", "and", "asm", "auto", "bool", "break", "case", "catch", "char", "class",
    "const", "constexpr", "continue", "default", "delete", "do", "double", "else", "enum", "explicit",
    "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int", "long",
    "mutable", "namespace", "new", "noexcept", "not", "nullptr", "operator", "or", "private",
    "protected", "public", "register", "return", "short", "signed", "sizeof", "static", "struct",
    "switch", "template", "this", "throw", "true", "try", "typedef", "typename", "union", "unsigned",
    "using", "virtual", "void", "volatile", "while", "xor", "token", "options", "response",
}

SCALARS = {
    "int": ("std::int32_t", "0"),
    "long": ("std::int64_t", "0"),
    "double": ("double", "0"),
    "float": ("float", "0"),
    "decimal": ("api::Decimal", "api::Decimal()"),
    "bool": ("bool", "false"),
    "guid": ("api::Guid", "api::Guid()"),
    "datetime": ("api::DateTime", "api::DateTime()"),
}


def member_name(json_name, record_name):
    parts = [p for p in json_name.replace("-", "_").split("_") if p]
    name = "".join(p[0].upper() + p[1:] for p in parts)
    if name == record_name:
        name = "Var" + name
    return name


def param_name(name):
    p = name[0].lower() + name[1:]
    p = re.sub(r"[^A-Za-z0-9_]", "_", p)
    return p + "_" if p in CPP_KEYWORDS else p


def enum_ident(wire):
    ident = re.sub(r"[^A-Za-z0-9]", "", wire)
    if not ident or ident[0].isdigit():
        ident = "_" + ident
    return ident


class Member:
    def __init__(self, desc, record):
        self.json = desc["json"]
        self.type = desc["type"]
        self.required = bool(desc.get("required", False))
        self.values = desc.get("values", [])
        self.desc = desc
        self.name = desc.get("name") or member_name(self.json, record.name)
        self.param = param_name(self.name)
        self.enum_name = self.name + "Enum"
        self.is_enum = self.type == "enum"
        self.is_enum_list = self.type == "list<enum>"
        # A nullable number, flag, identifier or date: written only when it holds a value, so
        # that its kind's default can be sent too.
        self.nullable = bool(desc.get("nullable")) and self.type in SCALARS

    def cpp_type(self, records):
        if self.is_enum:
            return self.enum_name if self.required else "std::optional<%s>" % self.enum_name
        if self.is_enum_list:
            return "std::shared_ptr<std::vector<%s>>" % self.enum_name
        if self.nullable:
            return "std::optional<%s>" % SCALARS[self.type][0]
        return value_type(self.type, records, member=True)

    def is_reference(self):
        return not (self.type in SCALARS or self.is_enum)

    def default(self, records):
        if self.nullable:
            return "{}"
        if self.type in SCALARS:
            return SCALARS[self.type][1]
        if self.is_enum and self.required:
            return "%s{}" % self.enum_name
        return "{}"


def value_type(t, records, member=False):
    """The C++ type of a value of table type t."""
    if t in SCALARS:
        return SCALARS[t][0]
    if t == "text":
        return "std::optional<std::string>" if member else "std::string"
    if t == "json":
        return "api::Json"
    if t == "file":
        return "std::shared_ptr<api::FileParameter>"
    if t == "map":
        return "std::shared_ptr<api::JsonObject>"
    if t == "map<text>":
        return "std::shared_ptr<api::OrderedMap<std::string>>"
    if t == "map<map>":
        return "std::shared_ptr<api::OrderedMap<std::shared_ptr<api::JsonObject>>>"
    m = re.fullmatch(r"list<(.+)>", t)
    if m:
        return "std::shared_ptr<std::vector<%s>>" % value_type(m.group(1), records)
    if t in records:
        return "std::shared_ptr<model::%s>" % t
    raise SystemExit("unknown type %r" % t)


def records_used(t, records):
    found = set()
    for name in re.findall(r"[A-Za-z_][A-Za-z0-9_]*", t):
        if name in records:
            found.add(name)
    return found


class Writer:
    def __init__(self, out_dir, listing):
        self.out_dir = out_dir
        self.listing = listing

    def write(self, rel, text):
        path = os.path.join(self.out_dir, rel)
        if self.listing:
            print(path)
            return
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                if f.read() == text:
                    return
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


SECRET_MASK = "***"

HEADER = "// Generated by api/gen/generate.py from %s; edit the table, not this file.\n"


def gen_client(table, ns, source):
    variant = "api::Variant::Newer" if table["variant"] == "newer" else "api::Variant::Older"
    servers = ", ".join('api::ServerDescription{"%s", "No description provided", {}, false}' % s for s in table.get("servers", [table["basePath"]]))
    h = HEADER % source + """#pragma once
// The %(package)s client's own types over the shared runtime.
#include "api/ApiBase.h"
#include "api/ApiClient.h"
#include "api/ApiException.h"
#include "api/ClientUtils.h"
#include "api/Configuration.h"
#include "api/Multimap.h"
#include "api/RequestOptions.h"

namespace api::%(ns)s {

struct Client {
  static const api::ClientDefaults& Defaults();
  // The back end's base address; set before the first configuration of this client is made.
  static void SetDefaultBasePath(const std::string& basePath);
};

using Configuration = api::Configuration<Client>;
using GlobalConfiguration = api::GlobalConfiguration<Client>;
using ApiException = api::ApiException<Client>;
using ApiClient = api::ApiClient<Client>;
using ISynchronousClient = api::ISynchronousClient<Client>;
using IAsynchronousClient = api::IAsynchronousClient<Client>;
using IApiAccessor = api::IApiAccessor<Client>;
using ExceptionFactory = api::ExceptionFactory;
using RequestOptions = api::RequestOptions;
using FileParameter = api::FileParameter;
using ClientUtils = api::ClientUtils;
template <class T>
using ApiResponse = api::ApiResponse<T>;

}  // namespace api::%(ns)s
""" % {"package": table["package"], "ns": ns}
    cpp = HEADER % source + """#include "api/%(ns)s/Client.h"

namespace api::%(ns)s {
namespace {

api::ClientDefaults& Mutable() {
  static api::ClientDefaults defaults{"%(package)s", "%(version)s", %(variant)s, "%(base)s", {%(servers)s}};
  return defaults;
}

}  // namespace

const api::ClientDefaults& Client::Defaults() { return Mutable(); }

void Client::SetDefaultBasePath(const std::string& basePath) {
  auto& d = Mutable();
  for (auto& server : d.Servers)
    if (server.Url == d.BasePath) server.Url = basePath;
  d.BasePath = basePath;
}

}  // namespace api::%(ns)s
""" % {"ns": ns, "package": table["package"], "version": table["apiVersion"], "variant": variant,
       "base": table["basePath"], "servers": servers}
    return h, cpp


def gen_record(rec, records, ns, source):
    name = rec["name"]
    members = rec["members_obj"]
    has_required = any(m.required for m in members)
    includes = set()
    for m in members:
        includes |= records_used(m.type, records)
    includes.discard(name)
    enums = [m for m in members if m.is_enum or m.is_enum_list]

    h = [HEADER % source, "#pragma once\n",
         "#include <cstdint>\n#include <memory>\n#include <optional>\n#include <string>\n#include <vector>\n\n",
         '#include "api/DateTime.h"\n#include "api/Decimal.h"\n#include "api/FileParameter.h"\n'
         '#include "api/Guid.h"\n#include "api/Json.h"\n#include "api/Validation.h"\n']
    h.append("\nnamespace api::%s::model {\n\n" % ns)
    for inc in sorted(includes):
        h.append("class %s;\n" % inc)
    h.append("\nclass %s {\n public:\n" % name)
    for m in enums:
        first = 1 if m.is_enum_list else 0
        items = ", ".join("%s = %d" % (enum_ident(v), i + first) for i, v in enumerate(m.values))
        h.append("  enum class %s { %s };\n" % (m.enum_name, items))
        h.append("  friend std::string WireString(%s value);\n" % m.enum_name)
        h.append("  friend %s ParseWire(const std::string& text, %s);  // throws JsonReadError\n" % (m.enum_name, m.enum_name))
        h.append("  friend const char* Identifier(%s value);\n" % m.enum_name)
    ctor_params = ", ".join("%s %s = %s" % (m.cpp_type(records), m.param, m.default(records)) for m in members)
    h.append("\n  // Rejects none for a required reference member.\n")
    h.append("  %s%s(%s);\n\n" % ("explicit " if len(members) == 1 else "", name, ctor_params))
    for m in members:
        if m.desc.get("deprecated"):
            h.append("  // Deprecated by the back end.\n")
        h.append("  %s %s = %s;\n" % (m.cpp_type(records), m.name, m.default(records)))
    h.append("\n  std::string ToString() const;\n  std::string ToJson() const;  // indented\n")
    h.append("  std::vector<api::ValidationResult> Validate() const;\n\n")
    h.append("  // Reads a JSON object; JSON values move out of the tree.\n")
    h.append("  static std::shared_ptr<%s> ReadJson(api::JsonTree& tree);\n" % name)
    h.append("  void WriteJson(api::JsonTree& tree) const;\n")
    key = rec.get("key")
    if key:
        h.append("  // The record's identifying key, as it travels in a path: %s joined by \"-\".\n" % ", ".join(key))
        h.append("  std::string IdentifyingKey() const;\n")
    if has_required:
        h.append("\n private:\n  struct ReaderTag {};\n  explicit %s(ReaderTag);  // the reader's constructor\n" % name)
    h.append("};\n\n}  // namespace api::%s::model\n" % ns)

    c = [HEADER % source, '#include "api/%s/model/%s.h"\n\n' % (ns, name)]
    c.append('#include "api/CustomJsonCodec.h"\n#include "api/Errors.h"\n#include "api/RecordText.h"\n')
    for inc in sorted(includes):
        c.append('#include "api/%s/model/%s.h"\n' % (ns, inc))
    c.append("\nnamespace api::%s::model {\n\n" % ns)
    for m in enums:
        e = "%s::%s" % (name, m.enum_name)
        c.append("std::string WireString(%s value) {\n  switch (value) {\n" % e)
        for v in m.values:
            c.append('    case %s::%s: return "%s";\n' % (e, enum_ident(v), v))
        c.append('  }\n  return {};\n}\n\n')
        c.append("%s ParseWire(const std::string& text, %s) {\n" % (e, e))
        for v in m.values:
            c.append('  if (text == "%s") return %s::%s;\n' % (v, e, enum_ident(v)))
        c.append('  throw api::JsonReadError("Error converting value \\"" + text + "\\" to type \'%s\'.");\n}\n\n' % m.enum_name)
        c.append("const char* Identifier(%s value) {\n  switch (value) {\n" % e)
        for v in m.values:
            c.append('    case %s::%s: return "%s";\n' % (e, enum_ident(v), enum_ident(v)))
        c.append('  }\n  return "";\n}\n\n')
    # public constructor
    inits = ", ".join("%s(std::move(%s))" % (m.name, m.param) for m in members)
    c.append("%s::%s(%s)%s {\n" % (name, name, ", ".join("%s %s" % (m.cpp_type(records), m.param) for m in members),
                                   (" : " + inits) if inits else ""))
    for m in members:
        if m.required and m.is_reference():
            c.append('  if (!%s) throw api::ArgumentNullError("%s is a required property for %s and cannot be null");\n'
                     % (m.name, m.param, name))
    c.append("}\n\n")
    if has_required:
        c.append("%s::%s(ReaderTag) {}\n\n" % (name, name))
    # ToString
    c.append("std::string %s::ToString() const {\n  std::string s = \"class %s {\\n\";\n" % (name, name))
    for m in members:
        if m.desc.get("secret"):
            # Credentials never reach a log through a record's text.
            c.append('  s += "  %s: " + std::string(%s ? "%s" : "") + "\\n";\n' % (m.name, m.name, SECRET_MASK))
        else:
            c.append('  s += "  %s: " + api::recordtext::Text(%s) + "\\n";\n' % (m.name, m.name))
    c.append('  s += "}\\n";\n  return s;\n}\n\n')
    # ToJson
    c.append("std::string %s::ToJson() const {\n  api::JsonTree tree = api::JsonTree::object();\n"
             "  WriteJson(tree);\n  return api::jsontree::Dump(tree, 2);\n}\n\n" % name)
    # Validate
    c.append("std::vector<api::ValidationResult> %s::Validate() const {\n  std::vector<api::ValidationResult> results;\n" % name)
    for m in members:
        if "minLength" in m.desc:
            c.append('  if (%s && %s->size() < %d) results.push_back({"Invalid value for %s, length must be greater than %d.", {"%s"}});\n'
                     % (m.name, m.name, m.desc["minLength"], m.name, m.desc["minLength"], m.name))
        value = "%s.ToDouble()" % m.name if m.type == "decimal" else m.name
        if "maximum" in m.desc:
            c.append('  if (%s > %s) results.push_back({"Invalid value for %s, must be a value less than or equal to %s.", {"%s"}});\n'
                     % (value, m.desc["maximum"], m.name, m.desc["maximum"], m.name))
        if "minimum" in m.desc:
            c.append('  if (%s < %s) results.push_back({"Invalid value for %s, must be a value greater than or equal to %s.", {"%s"}});\n'
                     % (value, m.desc["minimum"], m.name, m.desc["minimum"], m.name))
    c.append("  return results;\n}\n\n")
    # WriteJson: enumerations first, then the rest, each in schema order
    c.append("void %s::WriteJson(api::JsonTree& tree) const {\n" % name)
    ordered = [m for m in members if m.is_enum] + [m for m in members if not m.is_enum]
    for m in ordered:
        t = m.cpp_type(records)
        if m.is_enum and m.required:
            cond = "true"
        elif m.nullable:
            cond = "%s.has_value()" % m.name
        elif m.is_enum:
            cond = "%s.has_value()" % m.name
        elif m.type in SCALARS:
            if m.required:
                cond = "true"
            elif m.type in ("decimal",):
                cond = "!%s.IsZero()" % m.name
            elif m.type == "guid":
                cond = "!%s.IsEmpty()" % m.name
            elif m.type == "datetime":
                cond = "!%s.IsMin()" % m.name
            else:
                cond = "%s != %s" % (m.name, SCALARS[m.type][1])
        elif m.type == "json":
            cond = "!%s.IsNull()" % m.name
        else:
            cond = "%s != nullptr" % m.name if m.type != "text" else "%s.has_value()" % m.name
        c.append('  if (%s) tree["%s"] = api::JsonValue<%s>::Write(%s);\n' % (cond, m.json, t, m.name))
    c.append("}\n\n")
    if key:
        by_json = {m.json: m for m in members}
        parts = ["api::ClientUtils::ParameterToString(%s)" % by_json[k].name for k in key]
        c.append("std::string %s::IdentifyingKey() const {\n  return %s;\n}\n\n" % (name, ' + "-" + '.join(parts)))
    # ReadJson
    c.append("std::shared_ptr<%s> %s::ReadJson(api::JsonTree& tree) {\n" % (name, name))
    c.append('  if (!tree.is_object()) throw api::JsonReadError("expected an object for %s, found " + api::jsontree::KindName(tree));\n' % name)
    if has_required:
        c.append("  std::shared_ptr<%s> record(new %s(ReaderTag{}));\n" % (name, name))
        for m in members:
            t = m.cpp_type(records)
            c.append('  if (auto it = tree.find("%s"); it != tree.end()) {\n' % m.json)
            if m.required and rec.get("checkedRead"):
                if m.is_reference():
                    c.append('    if (it->is_null()) throw api::ArgumentNullError("%s is a required property for %s and cannot be null");\n'
                             % (m.param, name))
                else:
                    c.append('    if (it->is_null()) throw api::JsonReadError("Error converting value {null} to type \'%s\'. Path \'%s\'.");\n'
                             % (t, m.json))
                c.append("    record->%s = api::JsonValue<%s>::Read(*it);\n" % (m.name, t))
            else:
                if m.required and rec.get("strictNulls") and not m.is_reference():
                    # This service's records give a required value member no null form.
                    c.append('    if (it->is_null()) throw api::JsonReadError("Error converting value {null} to type \'%s\'. Path \'%s\'.");\n'
                             % (t, m.json))
                c.append("    if (!it->is_null()) record->%s = api::JsonValue<%s>::Read(*it);\n" % (m.name, t))
            if m.required:
                c.append('  } else {\n    throw api::JsonReadError("Required property \'%s\' not found in JSON.");\n' % m.json)
            c.append("  }\n")
    else:
        c.append("  auto record = std::make_shared<%s>();\n" % name)
        for m in members:
            t = m.cpp_type(records)
            c.append('  if (auto it = tree.find("%s"); it != tree.end()) {\n' % m.json)
            if m.is_reference() or m.nullable or (m.is_enum and not m.required):
                c.append("    record->%s = it->is_null() ? %s{} : api::JsonValue<%s>::Read(*it);\n" % (m.name, t, t))
            else:
                c.append('    if (it->is_null()) throw api::JsonReadError("Error converting value {null} to type \'%s\'. Path \'%s\'.");\n'
                         % (t, m.json))
                c.append("    record->%s = api::JsonValue<%s>::Read(*it);\n" % (m.name, t))
            c.append("  }\n")
    c.append("  return record;\n}\n\n}  // namespace api::%s::model\n" % ns)
    return "".join(h), "".join(c)


class Param:
    def __init__(self, desc):
        self.name = desc["name"]
        self.wire = desc.get("wire", self.name)
        self.where = desc.get("in", "query")
        self.type = desc["type"]
        self.required = bool(desc.get("required", False))
        self.cpp = param_name(self.name)
        self.desc = desc

    def cpp_type(self, records):
        if self.type == "text":
            return "std::optional<std::string>"
        t = value_type(self.type, records)
        if not self.required and self.type in SCALARS:
            return "std::optional<%s>" % t
        return t

    def can_be_absent(self):
        return self.type not in SCALARS


def return_type(op, records):
    r = op.get("returns")
    if r is None:
        return None
    if r == "text":
        return "std::string"
    return value_type(r, records)


def gen_api(api, table, records, ns, source):
    name = api["name"]
    ops = sorted(api["operations"], key=lambda o: o["name"].encode())
    default_security = table.get("security", [])
    includes = set()
    for op in ops:
        for p in op.get("params", []):
            includes |= records_used(p["type"], records)
        if op.get("returns"):
            includes |= records_used(op["returns"], records)

    def sig(op, with_token, defaults):
        params = [Param(p) for p in op.get("params", [])]
        parts = []
        for p in params:
            d = " = {}" if (defaults and not p.required) else ""
            parts.append("%s %s%s" % (p.cpp_type(records), p.cpp, d))
        if with_token:
            parts.append("api::CancellationToken token%s" % (" = {}" if defaults else ""))
        return ", ".join(parts)

    def args(op, with_token):
        a = [param_name(p["name"]) for p in op.get("params", [])]
        if with_token:
            a.append("token")
        return ", ".join(a)

    h = [HEADER % source, "#pragma once\n#include <future>\n#include <memory>\n#include <optional>\n#include <string>\n#include <vector>\n\n",
         '#include "api/%s/Client.h"\n' % ns]
    for inc in sorted(includes):
        h.append('#include "api/%s/model/%s.h"\n' % (ns, inc))
    h.append("\nnamespace api::%s {\n\n" % ns)
    for iface, forms in (("Sync", ("", "WithHttpInfo")), ("Async", ("Async", "WithHttpInfoAsync"))):
        h.append("class I%s%s : public virtual IApiAccessor {\n public:\n" % (name, iface))
        for op in ops:
            rt = return_type(op, records)
            for form in forms:
                tok = iface == "Async"
                if form in ("", "Async"):
                    res = rt or "void"
                else:
                    res = "ApiResponse<%s>" % (rt or "api::Json")
                if tok:
                    res = "std::future<%s>" % res
                h.append("  virtual %s %s%s(%s) = 0;\n" % (res, op["name"], form, sig(op, tok, False)))
        h.append("};\n\n")
    h.append("class I%s : public I%sSync, public I%sAsync {};\n\n" % (name, name, name))
    h.append("class %s : public I%s, public api::ApiBase<Client> {\n public:\n" % (name, name))
    h.append("  %s();\n  explicit %s(const std::string& basePath);\n" % (name, name))
    h.append("  explicit %s(std::shared_ptr<Configuration> configuration);\n" % name)
    h.append("  explicit %s(std::shared_ptr<api::HttpClient> client, std::shared_ptr<api::HttpClientHandler> handler = nullptr);\n" % name)
    h.append("  %s(std::shared_ptr<api::HttpClient> client, const std::string& basePath,\n     std::shared_ptr<api::HttpClientHandler> handler = nullptr);\n" % name)
    h.append("  %s(std::shared_ptr<api::HttpClient> client, std::shared_ptr<Configuration> configuration,\n     std::shared_ptr<api::HttpClientHandler> handler = nullptr);\n" % name)
    h.append("  %s(std::shared_ptr<ISynchronousClient> client, std::shared_ptr<IAsynchronousClient> asyncClient,\n     std::shared_ptr<Configuration> configuration);\n\n" % name)
    for op in ops:
        rt = return_type(op, records)
        res_plain = rt or "void"
        res_info = "ApiResponse<%s>" % (rt or "api::Json")
        h.append("  %s %s(%s) override;\n" % (res_plain, op["name"], sig(op, False, True)))
        h.append("  %s %sWithHttpInfo(%s) override;\n" % (res_info, op["name"], sig(op, False, True)))
    for op in ops:
        rt = return_type(op, records)
        res_plain = rt or "void"
        res_info = "ApiResponse<%s>" % (rt or "api::Json")
        h.append("  std::future<%s> %sAsync(%s) override;\n" % (res_plain, op["name"], sig(op, True, True)))
        h.append("  std::future<%s> %sWithHttpInfoAsync(%s) override;\n" % (res_info, op["name"], sig(op, True, True)))
    h.append("\n private:\n")
    for op in ops:
        h.append("  RequestOptions %sOptions(%s) const;\n" % (op["name"], sig(op, False, False)))
    h.append("};\n\n}  // namespace api::%s\n" % ns)

    c = [HEADER % source, '#include "api/%s/%s.h"\n\n#include "api/CustomJsonCodec.h"\n' % (ns, name)]
    c.append("\nnamespace api::%s {\n\n" % ns)
    c.append("%s::%s() : api::ApiBase<Client>() {}\n" % (name, name))
    c.append("%s::%s(const std::string& basePath) : api::ApiBase<Client>(basePath) {}\n" % (name, name))
    c.append("%s::%s(std::shared_ptr<Configuration> configuration) : api::ApiBase<Client>(configuration) {}\n" % (name, name))
    c.append("%s::%s(std::shared_ptr<api::HttpClient> client, std::shared_ptr<api::HttpClientHandler> handler)\n    : api::ApiBase<Client>(std::move(client), std::move(handler)) {}\n" % (name, name))
    c.append("%s::%s(std::shared_ptr<api::HttpClient> client, const std::string& basePath,\n    std::shared_ptr<api::HttpClientHandler> handler)\n    : api::ApiBase<Client>(std::move(client), basePath, std::move(handler)) {}\n" % (name, name))
    c.append("%s::%s(std::shared_ptr<api::HttpClient> client, std::shared_ptr<Configuration> configuration,\n    std::shared_ptr<api::HttpClientHandler> handler)\n    : api::ApiBase<Client>(std::move(client), configuration, std::move(handler)) {}\n" % (name, name))
    c.append("%s::%s(std::shared_ptr<ISynchronousClient> client, std::shared_ptr<IAsynchronousClient> asyncClient,\n    std::shared_ptr<Configuration> configuration)\n    : api::ApiBase<Client>(std::move(client), std::move(asyncClient), std::move(configuration)) {}\n\n" % (name, name))
    for op in ops:
        rt = return_type(op, records)
        info_t = rt or "api::Json"
        params = [Param(p) for p in op.get("params", [])]
        content = op.get("contentTypes", ["application/json"] if any(p.where == "body" for p in params) else [])
        accepts = op.get("accepts", ["application/json"])
        security = op.get("security", default_security)
        # options builder: steps 1 to 8
        c.append("RequestOptions %s::%sOptions(%s) const {\n" % (name, op["name"], sig(op, False, False)))
        for p in params:
            if p.required and p.can_be_absent():
                c.append('  if (!%s) MissingParameter("%s", "%s", "%s");\n' % (p.cpp, p.name, name, op["name"]))
            if p.desc.get("nonEmpty"):
                # An empty value would name another route of the service.
                c.append('  if (%s && %s->empty()) MissingParameter("%s", "%s", "%s");\n' % (p.cpp, p.cpp, p.name, name, op["name"]))
        c.append("  RequestOptions options;\n")
        c.append("  if (auto type = ClientUtils::SelectHeaderContentType({%s})) options.HeaderParameters.Add(\"Content-Type\", *type);\n"
                 % ", ".join('"%s"' % t for t in content))
        c.append("  if (auto accept = ClientUtils::SelectHeaderAccept(Client::Defaults().variant, {%s}))\n    options.HeaderParameters.Add(\"Accept\", *accept);\n"
                 % ", ".join('"%s"' % t for t in accepts))
        for p in params:
            if p.where == "path" and p.type in records:
                if not records[p.type].get("key"):
                    raise SystemExit("record %s travels in a path but has no key" % p.type)
                c.append('  options.PathParameters["%s"] = %s->IdentifyingKey();\n' % (p.wire, p.cpp))
            elif p.where == "path":
                c.append('  options.PathParameters["%s"] = ClientUtils::ParameterToString(%s);\n' % (p.wire, p.cpp))
            elif p.where == "query":
                if p.required:
                    val = "*%s" % p.cpp if p.type == "text" else p.cpp
                    c.append('  options.QueryParameters.Add(ClientUtils::ParameterToMultiMap("", "%s", %s));\n' % (p.wire, val))
                else:
                    val = "*%s" % p.cpp if (p.type == "text" or p.type in SCALARS) else p.cpp
                    c.append('  if (%s) options.QueryParameters.Add(ClientUtils::ParameterToMultiMap("", "%s", %s));\n'
                             % (p.cpp, p.wire, val))
            elif p.where == "form":
                # A secret travels in the body, never in the address that proxies and logs keep.
                val = "*%s" % p.cpp if (p.type == "text" or p.type in SCALARS) else p.cpp
                c.append('  if (%s) options.FormParameters["%s"] = ClientUtils::ParameterToString(%s);\n' % (p.cpp, p.wire, val))
            elif p.where == "file":
                c.append('  if (%s) options.FileParameters.Add("%s", *%s);\n' % (p.cpp, p.name, p.cpp))
            elif p.where == "body":
                t = p.cpp_type(records)
                c.append("  options.Data = api::RequestData{std::nullopt, [body = %s] { return api::CustomJsonCodec::Serialize<%s>(body); }};\n"
                         % (p.cpp, t))
        for s in security:
            if s == "bearer":
                c.append("  AddBearer(options);\n")
            elif s == "basic":
                c.append("  AddBasic(options);\n")
            else:
                c.append('  AddApiKey(options, "%s");\n' % s)
        c.append("  return options;\n}\n\n")
        method = op["method"].upper()
        c.append("ApiResponse<%s> %s::%sWithHttpInfo(%s) {\n" % (info_t, name, op["name"], sig(op, False, False)))
        lenient = ", true" if op.get("lenientAnswer") else ""
        c.append('  return Invoke<%s>("%s", "%s", "%s", %sOptions(%s)%s);\n}\n\n'
                 % (info_t, op["name"], method, op["path"], op["name"], args(op, False), lenient))
        c.append("%s %s::%s(%s) {\n" % (rt or "void", name, op["name"], sig(op, False, False)))
        if op.get("answerRequired"):
            # A number answer that was not read must not pass for a value.
            c.append("  auto response = %sWithHttpInfo(%s);\n  return RequireAnswer(\"%s\", response);\n}\n\n" % (op["name"], args(op, False), op["name"]))
        elif rt:
            c.append("  return %sWithHttpInfo(%s).Data();\n}\n\n" % (op["name"], args(op, False)))
        else:
            c.append("  %sWithHttpInfo(%s);\n}\n\n" % (op["name"], args(op, False)))
        for form, project, res in (("WithHttpInfoAsync", "[](ApiResponse<%s>& r) { return std::move(r); }" % info_t, "ApiResponse<%s>" % info_t),
                                   ("Async", ("[](ApiResponse<%s>& r) { return std::move(r.Data()); }" % info_t) if rt else "[](ApiResponse<api::Json>&) {}", rt or "void")):
            if form == "Async" and op.get("answerRequired"):
                project = "[](ApiResponse<%s>& r) { return RequireAnswer(\"%s\", r); }" % (info_t, op["name"])
            c.append("std::future<%s> %s::%s%s(%s) {\n" % (res, name, op["name"], form, sig(op, True, False)))
            c.append("  try {\n    return InvokeAsync<%s>(\"%s\", \"%s\", \"%s\", %sOptions(%s), token, %s%s);\n"
                     % (info_t, op["name"], method, op["path"], op["name"], args(op, False), project, lenient))
            c.append("  } catch (...) {\n    return Faulted<%s>(std::current_exception());\n  }\n}\n\n" % res)
    c.append("}  // namespace api::%s\n" % ns)
    return "".join(h), "".join(c)


def main():
    listing = sys.argv[1] == "--list"
    table_path, out_dir = sys.argv[2:4] if listing else sys.argv[1:3]
    with open(table_path, encoding="utf-8") as f:
        table = json.load(f)
    ns = table["namespace"]
    source = os.path.relpath(table_path, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    records = {r["name"]: r for r in table.get("records", [])}
    for r in records.values():
        r["members_obj"] = []
        obj = type("R", (), {"name": r["name"]})
        for m in r["members"]:
            r["members_obj"].append(Member(m, obj))
    w = Writer(out_dir, listing)
    h, cpp = gen_client(table, ns, source)
    w.write("api/%s/Client.h" % ns, h)
    w.write("api/%s/Client.cpp" % ns, cpp)
    for r in records.values():
        h, cpp = gen_record(r, records, ns, source)
        w.write("api/%s/model/%s.h" % (ns, r["name"]), h)
        w.write("api/%s/model/%s.cpp" % (ns, r["name"]), cpp)
    for api in table.get("apis", []):
        h, cpp = gen_api(api, table, records, ns, source)
        w.write("api/%s/%s.h" % (ns, api["name"]), h)
        w.write("api/%s/%s.cpp" % (ns, api["name"]), cpp)


if __name__ == "__main__":
    main()
