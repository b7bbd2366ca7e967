#pragma once

// Untyped growable storage beneath ZORQDynamicArray: elements of one size, contiguous, moved bytewise when the
// storage grows or when elements shift. The functions answer 0; when no memory can be had they throw
// ZORQAllocException. None checks indexes.
struct ZORQArrayHeader {
  void* data;  // the elements, elementSize bytes apart
  int shared;  // non-zero: the elements belong to someone else; their owner destroys them
  int count;
  int capacity;
  int elementSize;
};

// A header holding no elements, with room for the given count (at least one).
ZORQArrayHeader* zorqArrayAllocate(int capacity, int elementSize);
int zorqArrayCount(ZORQArrayHeader* header);
// Appends a bytewise copy of the element; the header may be replaced when the storage grows.
int zorqArrayAdd(ZORQArrayHeader*& header, void* element);
// Moves the elements from the index on up by one and copies the element's bytes into the freed slot.
int zorqArrayInsertAt(ZORQArrayHeader*& header, int index, void* element);
int zorqArrayRemoveAt(ZORQArrayHeader*& header, int index);
int zorqArrayClear(ZORQArrayHeader*& header);
// Room for at least the given count, so that later additions do not move the storage.
int zorqArrayReserve(ZORQArrayHeader*& header, int capacity);
// A new header with a bytewise copy of every element; its shared flag is clear.
ZORQArrayHeader* zorqArrayCopy(ZORQArrayHeader* header);
void zorqArrayFree(ZORQArrayHeader*& header);
