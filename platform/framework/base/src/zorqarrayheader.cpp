#include "zorqarrayheader.h"

#include <cstdlib>
#include <cstring>

#include "gk_errmgr.h"

namespace {

void* allocateOrThrow(std::size_t bytes) {
  void* memory = std::malloc(bytes == 0 ? 1 : bytes);
  if (!memory) throw ZORQAllocException();
  return memory;
}

char* slot(ZORQArrayHeader* header, int index) {
  return static_cast<char*>(header->data) + static_cast<std::size_t>(index) * header->elementSize;
}

// Grows the storage, doubling, so that one more element fits.
void makeRoom(ZORQArrayHeader* header, int needed) {
  if (needed <= header->capacity) return;
  int capacity = header->capacity < 1 ? 1 : header->capacity;
  while (capacity < needed) capacity *= 2;
  void* grown = std::realloc(header->data, static_cast<std::size_t>(capacity) * header->elementSize);
  if (!grown) throw ZORQAllocException();
  header->data = grown;
  header->capacity = capacity;
}

}  // namespace

ZORQArrayHeader* zorqArrayAllocate(int capacity, int elementSize) {
  if (capacity < 1) capacity = 1;
  auto* header = static_cast<ZORQArrayHeader*>(allocateOrThrow(sizeof(ZORQArrayHeader)));
  header->data = std::malloc(static_cast<std::size_t>(capacity) * elementSize);
  if (!header->data) {
    std::free(header);
    throw ZORQAllocException();
  }
  header->shared = 0;
  header->count = 0;
  header->capacity = capacity;
  header->elementSize = elementSize;
  return header;
}

int zorqArrayCount(ZORQArrayHeader* header) { return header->count; }

int zorqArrayAdd(ZORQArrayHeader*& header, void* element) {
  makeRoom(header, header->count + 1);
  std::memcpy(slot(header, header->count), element, header->elementSize);
  ++header->count;
  return 0;
}

int zorqArrayInsertAt(ZORQArrayHeader*& header, int index, void* element) {
  makeRoom(header, header->count + 1);
  std::memmove(slot(header, index + 1), slot(header, index),
               static_cast<std::size_t>(header->count - index) * header->elementSize);
  std::memcpy(slot(header, index), element, header->elementSize);
  ++header->count;
  return 0;
}

int zorqArrayRemoveAt(ZORQArrayHeader*& header, int index) {
  std::memmove(slot(header, index), slot(header, index + 1),
               static_cast<std::size_t>(header->count - index - 1) * header->elementSize);
  --header->count;
  return 0;
}

int zorqArrayClear(ZORQArrayHeader*& header) {
  header->count = 0;
  return 0;
}

int zorqArrayReserve(ZORQArrayHeader*& header, int capacity) {
  makeRoom(header, capacity);
  return 0;
}

ZORQArrayHeader* zorqArrayCopy(ZORQArrayHeader* header) {
  ZORQArrayHeader* copy = zorqArrayAllocate(header->count, header->elementSize);
  std::memcpy(copy->data, header->data, static_cast<std::size_t>(header->count) * header->elementSize);
  copy->count = header->count;
  return copy;
}

void zorqArrayFree(ZORQArrayHeader*& header) {
  if (!header) return;
  std::free(header->data);
  std::free(header);
  header = nullptr;
}
