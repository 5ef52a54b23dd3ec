#pragma once

#include "CoreTypes.h"
#include "Templates/UnrealTemplate.h"

#include <type_traits>

template <typename T>
struct TDefaultDelete
{
	TDefaultDelete() = default;
	template <typename U, typename = std::enable_if_t<std::is_convertible<U*, T*>::value>>
	TDefaultDelete(const TDefaultDelete<U>&) {}
	void operator()(T* Ptr) const { delete Ptr; }
};

template <typename T>
struct TDefaultDelete<T[]>
{
	void operator()(T* Ptr) const { delete[] Ptr; }
};

// Sole owner of a heap object.
template <typename T, typename Deleter = TDefaultDelete<T>>
class TUniquePtr : private Deleter
{
	template <typename OtherT, typename OtherDeleter>
	friend class TUniquePtr;

public:
	using ElementType = T;

	TUniquePtr() = default;
	TUniquePtr(decltype(nullptr)) {}
	explicit TUniquePtr(T* InPtr) : Ptr(InPtr) {}
	TUniquePtr(TUniquePtr&& Other) : Deleter(MoveTemp(Other.GetDeleter())), Ptr(Other.Ptr) { Other.Ptr = nullptr; }

	template <typename OtherT, typename OtherDeleter, typename = std::enable_if_t<std::is_convertible<OtherT*, T*>::value>>
	TUniquePtr(TUniquePtr<OtherT, OtherDeleter>&& Other) : Deleter(MoveTemp(Other.GetDeleter())), Ptr(Other.Ptr)
	{
		Other.Ptr = nullptr;
	}

	TUniquePtr(const TUniquePtr&) = delete;
	TUniquePtr& operator=(const TUniquePtr&) = delete;

	TUniquePtr& operator=(TUniquePtr&& Other)
	{
		if (this != &Other)
		{
			Reset(Other.Release());
			GetDeleter() = MoveTemp(Other.GetDeleter());
		}
		return *this;
	}

	template <typename OtherT, typename OtherDeleter, typename = std::enable_if_t<std::is_convertible<OtherT*, T*>::value>>
	TUniquePtr& operator=(TUniquePtr<OtherT, OtherDeleter>&& Other)
	{
		Reset(Other.Release());
		GetDeleter() = MoveTemp(Other.GetDeleter());
		return *this;
	}

	TUniquePtr& operator=(decltype(nullptr)) { Reset(); return *this; }

	~TUniquePtr() { Reset(); }

	bool IsValid() const { return Ptr != nullptr; }
	explicit operator bool() const { return Ptr != nullptr; }
	bool operator!() const { return Ptr == nullptr; }
	T* operator->() const { return Ptr; }
	T& operator*() const { return *Ptr; }
	T* Get() const { return Ptr; }

	T* Release()
	{
		T* Result = Ptr;
		Ptr = nullptr;
		return Result;
	}

	void Reset(T* InPtr = nullptr)
	{
		T* OldPtr = Ptr;
		Ptr = InPtr;
		if (OldPtr)
		{
			GetDeleter()(OldPtr);
		}
	}

	Deleter& GetDeleter() { return *this; }
	const Deleter& GetDeleter() const { return *this; }

	friend bool operator==(const TUniquePtr& A, const TUniquePtr& B) { return A.Ptr == B.Ptr; }
	friend bool operator!=(const TUniquePtr& A, const TUniquePtr& B) { return A.Ptr != B.Ptr; }
	friend bool operator==(const TUniquePtr& A, decltype(nullptr)) { return A.Ptr == nullptr; }
	friend bool operator!=(const TUniquePtr& A, decltype(nullptr)) { return A.Ptr != nullptr; }
	friend bool operator==(decltype(nullptr), const TUniquePtr& A) { return A.Ptr == nullptr; }
	friend bool operator!=(decltype(nullptr), const TUniquePtr& A) { return A.Ptr != nullptr; }

private:
	T* Ptr = nullptr;
};

template <typename T, typename Deleter>
class TUniquePtr<T[], Deleter> : private Deleter
{
public:
	using ElementType = T;

	TUniquePtr() = default;
	TUniquePtr(decltype(nullptr)) {}
	explicit TUniquePtr(T* InPtr) : Ptr(InPtr) {}
	TUniquePtr(TUniquePtr&& Other) : Ptr(Other.Ptr) { Other.Ptr = nullptr; }
	TUniquePtr(const TUniquePtr&) = delete;
	TUniquePtr& operator=(const TUniquePtr&) = delete;
	TUniquePtr& operator=(TUniquePtr&& Other)
	{
		if (this != &Other)
		{
			Reset(Other.Release());
		}
		return *this;
	}
	~TUniquePtr() { Reset(); }

	bool IsValid() const { return Ptr != nullptr; }
	explicit operator bool() const { return Ptr != nullptr; }
	T& operator[](SIZE_T Index) const { return Ptr[Index]; }
	T* Get() const { return Ptr; }
	T* Release() { T* Result = Ptr; Ptr = nullptr; return Result; }
	void Reset(T* InPtr = nullptr)
	{
		T* OldPtr = Ptr;
		Ptr = InPtr;
		if (OldPtr)
		{
			static_cast<Deleter&>(*this)(OldPtr);
		}
	}

private:
	T* Ptr = nullptr;
};

template <typename T, typename... TArgs>
std::enable_if_t<!std::is_array<T>::value, TUniquePtr<T>> MakeUnique(TArgs&&... Args)
{
	return TUniquePtr<T>(new T(Forward<TArgs>(Args)...));
}

template <typename T>
std::enable_if_t<std::is_array<T>::value, TUniquePtr<T>> MakeUnique(SIZE_T Size)
{
	typedef std::remove_extent_t<T> ElementType;
	return TUniquePtr<T>(new ElementType[Size]());
}
