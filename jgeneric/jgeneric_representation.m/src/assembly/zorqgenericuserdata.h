// A value that sibling components attach to the entities they exchange with this one: a 32-bit int or a
// pointer in the same storage. Reading it as the other kind than the one last written is not defined.
#pragma once

class ZORQGenericUserData {
 public:
  ZORQGenericUserData() { value_.pointer = nullptr; }

  void SetValue(int value) { value_.integer = value; }
  void GetValue(int& value) const { value = value_.integer; }
  void SetValue(void* value) { value_.pointer = value; }
  void GetValue(void*& value) const { value = value_.pointer; }

 private:
  // Cleared through the pointer, so that the default int 0 and a later pointer read both see zeros.
  union {
    int integer;
    void* pointer;
  } value_;
};
