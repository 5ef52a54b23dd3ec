#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Misc/CoreMiscDefines.h"

// An array of pointers to elements that it owns: each element lives at a fixed address and is deleted with the
// array. Not copyable.
template <typename T>
class TIndirectArray
{
public:
	TIndirectArray() = default;
	UE_NONCOPYABLE(TIndirectArray);
	~TIndirectArray() { Empty(); }

	int32 Num() const { return Pointers.Num(); }
	bool IsValidIndex(int32 Index) const { return Pointers.IsValidIndex(Index); }

	T& operator[](int32 Index) { return *Pointers[Index]; }
	const T& operator[](int32 Index) const { return *Pointers[Index]; }
	T& Last() { return *Pointers.Last(); }
	const T& Last() const { return *Pointers.Last(); }

	// Takes ownership of Item (which must come from new) and returns its index.
	int32 Add(T* Item) { return Pointers.Add(Item); }

	void Empty()
	{
		for (T* Item : Pointers)
		{
			delete Item;
		}
		Pointers.Empty();
	}

	template <typename PointerType, typename ElementType>
	class TIterator
	{
	public:
		explicit TIterator(PointerType* InCurrent) : Current(InCurrent) {}
		ElementType& operator*() const { return **Current; }
		TIterator& operator++() { ++Current; return *this; }
		bool operator!=(const TIterator& Other) const { return Current != Other.Current; }

	private:
		PointerType* Current;
	};

	TIterator<T* const, T> begin() { return TIterator<T* const, T>(Pointers.GetData()); }
	TIterator<T* const, T> end() { return TIterator<T* const, T>(Pointers.GetData() + Pointers.Num()); }
	TIterator<T* const, const T> begin() const { return TIterator<T* const, const T>(Pointers.GetData()); }
	TIterator<T* const, const T> end() const { return TIterator<T* const, const T>(Pointers.GetData() + Pointers.Num()); }

private:
	TArray<T*> Pointers;
};
