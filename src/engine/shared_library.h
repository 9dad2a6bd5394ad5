// A library opened on first use, so that it and all it brings along need not be loaded before the first frame.
#pragma once

namespace zv {

// Once open, a library stays for the life of the program: its threads and handlers may outlive our calls. Opening one
// waits for the first picture.
class SharedLibrary {
 public:
  // By the name that carries its interface's version, such as "libcurl.so.4".
  explicit SharedLibrary(const char* soname);

  // Whether it opened and had every function asked of it.
  bool IsComplete() const { return m_Handle && !m_Missing; }

  // The function of that name, typed by its declaration in the library's header; null when it is not there.
  template <typename Function>
  Function* Find(const char* name) const {
    return reinterpret_cast<Function*>(Address(name));
  }

 private:
  void* Address(const char* name) const;

  void* m_Handle = nullptr;
  mutable bool m_Missing = false;
};

// A library's table of functions, which the first thread that asks for it fills: a struct with a SharedLibrary and
// then the functions, each found with ZV_FIND.
template <typename Table>
const Table& Opened() {
  static const Table table;
  return table;
}

}  // namespace zv

// The function as its header declares it, without a link to it: ZV_FIND(library, curl_easy_init).
#define ZV_FIND(library, function) (library).Find<decltype(function)>(#function)
