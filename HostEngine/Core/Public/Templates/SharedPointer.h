#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <new>
#include <type_traits>

// Reference counting is not thread-safe in any mode on the host; the mode only keeps engine declarations valid.
enum class ESPMode
{
	NotThreadSafe = 0,
	Fast = 0,
	ThreadSafe = 1,
};

template <class ObjectType, ESPMode Mode = ESPMode::Fast> class TSharedRef;
template <class ObjectType, ESPMode Mode = ESPMode::Fast> class TSharedPtr;
template <class ObjectType, ESPMode Mode = ESPMode::Fast> class TWeakPtr;
template <class ObjectType, ESPMode Mode = ESPMode::Fast> class TSharedFromThis;

template <class CastToType, class CastFromType, ESPMode Mode>
TSharedRef<CastToType, Mode> StaticCastSharedRef(TSharedRef<CastFromType, Mode> const& InSharedRef);

namespace SharedPointerInternals
{
	// Shared count and weak count; the shared references together hold one weak reference.
	class FReferenceControllerBase
	{
	public:
		FReferenceControllerBase() = default;
		FReferenceControllerBase(const FReferenceControllerBase&) = delete;
		FReferenceControllerBase& operator=(const FReferenceControllerBase&) = delete;
		virtual ~FReferenceControllerBase() = default;
		virtual void DestroyObject() = 0;

		int32 SharedReferenceCount = 1;
		int32 WeakReferenceCount = 1;
	};

	template <typename ObjectType, typename DeleterType>
	class TReferenceControllerWithDeleter final : public FReferenceControllerBase
	{
	public:
		TReferenceControllerWithDeleter(ObjectType* InObject, DeleterType&& InDeleter) : Object(InObject), Deleter(MoveTemp(InDeleter)) {}
		void DestroyObject() override { Deleter(Object); }

	private:
		ObjectType* Object;
		DeleterType Deleter;
	};

	template <typename ObjectType>
	class TIntrusiveReferenceController final : public FReferenceControllerBase
	{
	public:
		template <typename... ArgTypes>
		explicit TIntrusiveReferenceController(ArgTypes&&... Args)
		{
			::new ((void*)&ObjectStorage) ObjectType(Forward<ArgTypes>(Args)...);
		}

		ObjectType* GetObjectPtr() const { return (ObjectType*)&ObjectStorage; }
		void DestroyObject() override { GetObjectPtr()->~ObjectType(); }

	private:
		alignas(ObjectType) mutable unsigned char ObjectStorage[sizeof(ObjectType)];
	};

	struct FDefaultDeleter
	{
		template <typename Type>
		void operator()(Type* Object) const { delete Object; }
	};

	inline void AddSharedReference(FReferenceControllerBase* Controller) { ++Controller->SharedReferenceCount; }
	inline void AddWeakReference(FReferenceControllerBase* Controller) { ++Controller->WeakReferenceCount; }

	inline void ReleaseWeakReference(FReferenceControllerBase* Controller)
	{
		if (--Controller->WeakReferenceCount == 0)
		{
			delete Controller;
		}
	}

	inline void ReleaseSharedReference(FReferenceControllerBase* Controller)
	{
		if (--Controller->SharedReferenceCount == 0)
		{
			Controller->DestroyObject();
			ReleaseWeakReference(Controller);
		}
	}

	// Pointer proxy returned by MakeShareable; converts to a shared pointer or reference.
	template <typename ObjectType, typename DeleterType = FDefaultDeleter>
	struct FRawPtrProxy
	{
		ObjectType* Object;
		DeleterType Deleter;

		FRawPtrProxy(ObjectType* InObject) : Object(InObject), Deleter() {}
		FRawPtrProxy(ObjectType* InObject, DeleterType&& InDeleter) : Object(InObject), Deleter(MoveTemp(InDeleter)) {}
	};

	template <typename ObjectType, typename DeleterType>
	FReferenceControllerBase* NewCustomReferenceController(ObjectType* Object, DeleterType&& Deleter)
	{
		return new TReferenceControllerWithDeleter<ObjectType, std::decay_t<DeleterType>>(Object, Forward<DeleterType>(Deleter));
	}

	struct FStaticCastTag {};
	struct FConstCastTag {};
	struct FNullTag {};

	// Gives a TSharedFromThis object its weak self reference when the first shared owner is created.
	template <class SharedPtrType, class ObjectType, class OtherType, ESPMode Mode>
	void EnableSharedFromThis(const SharedPtrType* InSharedPtr, ObjectType const* InObject, TSharedFromThis<OtherType, Mode> const* InShareable)
	{
		if (InShareable)
		{
			InShareable->UpdateWeakReferenceInternal(InSharedPtr, const_cast<ObjectType*>(InObject));
		}
	}

	inline void EnableSharedFromThis(...) {}
}

// Shared pointer that is never null.
template <class ObjectType, ESPMode Mode>
class TSharedRef
{
public:
	using ElementType = ObjectType;

	template <typename OtherType, typename = std::enable_if_t<std::is_convertible<OtherType*, ObjectType*>::value>>
	explicit TSharedRef(OtherType* InObject)
		: Object(InObject), Controller(SharedPointerInternals::NewCustomReferenceController(InObject, SharedPointerInternals::FDefaultDeleter()))
	{
		checkf(InObject, TEXT("A shared reference cannot be null"));
		SharedPointerInternals::EnableSharedFromThis(this, InObject, InObject);
	}

	template <typename OtherType, typename DeleterType, typename = std::enable_if_t<std::is_convertible<OtherType*, ObjectType*>::value>>
	TSharedRef(SharedPointerInternals::FRawPtrProxy<OtherType, DeleterType>&& InRawPtrProxy)
		: Object(InRawPtrProxy.Object), Controller(SharedPointerInternals::NewCustomReferenceController(InRawPtrProxy.Object, MoveTemp(InRawPtrProxy.Deleter)))
	{
		checkf(InRawPtrProxy.Object, TEXT("A shared reference cannot be null"));
		SharedPointerInternals::EnableSharedFromThis(this, InRawPtrProxy.Object, InRawPtrProxy.Object);
	}

	TSharedRef(const TSharedRef& Other) : Object(Other.Object), Controller(Other.Controller) { SharedPointerInternals::AddSharedReference(Controller); }

	template <typename OtherType, typename = std::enable_if_t<std::is_convertible<OtherType*, ObjectType*>::value>>
	TSharedRef(const TSharedRef<OtherType, Mode>& Other) : Object(Other.Object), Controller(Other.Controller)
	{
		SharedPointerInternals::AddSharedReference(Controller);
	}

	template <typename OtherType>
	TSharedRef(const TSharedRef<OtherType, Mode>& OtherSharedRef, ObjectType* InObject) : Object(InObject), Controller(OtherSharedRef.Controller)
	{
		SharedPointerInternals::AddSharedReference(Controller);
	}

	template <typename OtherType>
	TSharedRef(const TSharedRef<OtherType, Mode>& Other, SharedPointerInternals::FStaticCastTag) : Object(static_cast<ObjectType*>(Other.Object)), Controller(Other.Controller)
	{
		SharedPointerInternals::AddSharedReference(Controller);
	}

	template <typename OtherType>
	TSharedRef(const TSharedRef<OtherType, Mode>& Other, SharedPointerInternals::FConstCastTag) : Object(const_cast<ObjectType*>(Other.Object)), Controller(Other.Controller)
	{
		SharedPointerInternals::AddSharedReference(Controller);
	}

	~TSharedRef()
	{
		if (Controller)
		{
			SharedPointerInternals::ReleaseSharedReference(Controller);
		}
	}

	TSharedRef& operator=(const TSharedRef& Other)
	{
		TSharedRef Copy(Other);
		Swap(Copy);
		return *this;
	}

	ObjectType& Get() const { return *Object; }
	ObjectType& operator*() const { return *Object; }
	ObjectType* operator->() const { return Object; }
	TSharedPtr<ObjectType, Mode> ToSharedPtr() const { return TSharedPtr<ObjectType, Mode>(*this); }
	int32 GetSharedReferenceCount() const { return Controller->SharedReferenceCount; }
	bool IsUnique() const { return GetSharedReferenceCount() == 1; }
	bool IsValid() const { return true; }

private:
	template <class OtherType, ESPMode OtherMode> friend class TSharedRef;
	template <class OtherType, ESPMode OtherMode> friend class TSharedPtr;
	template <class OtherType, ESPMode OtherMode> friend class TWeakPtr;
	template <class OtherType, ESPMode OtherMode> friend class TSharedFromThis;
	template <typename InObjectType, ESPMode InMode, typename... InArgTypes>
	friend TSharedRef<InObjectType, InMode> MakeShared(InArgTypes&&... Args);

	// Adopts a controller whose shared count already includes this reference.
	TSharedRef(ObjectType* InObject, SharedPointerInternals::FReferenceControllerBase* InController) : Object(InObject), Controller(InController) {}

	void Swap(TSharedRef& Other)
	{
		ObjectType* TempObject = Object;
		Object = Other.Object;
		Other.Object = TempObject;
		SharedPointerInternals::FReferenceControllerBase* TempController = Controller;
		Controller = Other.Controller;
		Other.Controller = TempController;
	}

	ObjectType* Object;
	SharedPointerInternals::FReferenceControllerBase* Controller;
};

// Shared owning pointer; may be null.
template <class ObjectType, ESPMode Mode>
class TSharedPtr
{
public:
	using ElementType = ObjectType;

	TSharedPtr(decltype(nullptr) = nullptr) {}

	template <typename OtherType, typename = std::enable_if_t<std::is_convertible<OtherType*, ObjectType*>::value>>
	explicit TSharedPtr(OtherType* InObject)
		: Object(InObject), Controller(InObject ? SharedPointerInternals::NewCustomReferenceController(InObject, SharedPointerInternals::FDefaultDeleter()) : nullptr)
	{
		SharedPointerInternals::EnableSharedFromThis(this, InObject, InObject);
	}

	template <typename OtherType, typename DeleterType, typename = std::enable_if_t<std::is_convertible<OtherType*, ObjectType*>::value>>
	TSharedPtr(SharedPointerInternals::FRawPtrProxy<OtherType, DeleterType>&& InRawPtrProxy)
		: Object(InRawPtrProxy.Object)
		, Controller(InRawPtrProxy.Object ? SharedPointerInternals::NewCustomReferenceController(InRawPtrProxy.Object, MoveTemp(InRawPtrProxy.Deleter)) : nullptr)
	{
		SharedPointerInternals::EnableSharedFromThis(this, InRawPtrProxy.Object, InRawPtrProxy.Object);
	}

	TSharedPtr(const TSharedPtr& Other) : Object(Other.Object), Controller(Other.Controller) { AddRef(); }
	TSharedPtr(TSharedPtr&& Other) : Object(Other.Object), Controller(Other.Controller)
	{
		Other.Object = nullptr;
		Other.Controller = nullptr;
	}

	template <typename OtherType, typename = std::enable_if_t<std::is_convertible<OtherType*, ObjectType*>::value>>
	TSharedPtr(const TSharedPtr<OtherType, Mode>& Other) : Object(Other.Object), Controller(Other.Controller) { AddRef(); }

	template <typename OtherType, typename = std::enable_if_t<std::is_convertible<OtherType*, ObjectType*>::value>>
	TSharedPtr(TSharedPtr<OtherType, Mode>&& Other) : Object(Other.Object), Controller(Other.Controller)
	{
		Other.Object = nullptr;
		Other.Controller = nullptr;
	}

	template <typename OtherType, typename = std::enable_if_t<std::is_convertible<OtherType*, ObjectType*>::value>>
	TSharedPtr(const TSharedRef<OtherType, Mode>& Other) : Object(Other.Object), Controller(Other.Controller) { AddRef(); }

	template <typename OtherType>
	TSharedPtr(const TSharedPtr<OtherType, Mode>& OtherSharedPtr, ObjectType* InObject) : Object(InObject), Controller(OtherSharedPtr.Controller) { AddRef(); }

	template <typename OtherType>
	TSharedPtr(const TSharedRef<OtherType, Mode>& OtherSharedRef, ObjectType* InObject) : Object(InObject), Controller(OtherSharedRef.Controller) { AddRef(); }

	template <typename OtherType>
	TSharedPtr(const TSharedPtr<OtherType, Mode>& Other, SharedPointerInternals::FStaticCastTag) : Object(static_cast<ObjectType*>(Other.Object)), Controller(Other.Controller) { AddRef(); }

	template <typename OtherType>
	TSharedPtr(const TSharedPtr<OtherType, Mode>& Other, SharedPointerInternals::FConstCastTag) : Object(const_cast<ObjectType*>(Other.Object)), Controller(Other.Controller) { AddRef(); }

	~TSharedPtr() { Release(); }

	TSharedPtr& operator=(const TSharedPtr& Other)
	{
		TSharedPtr Copy(Other);
		Swap(Copy);
		return *this;
	}

	TSharedPtr& operator=(TSharedPtr&& Other)
	{
		if (this != &Other)
		{
			TSharedPtr Moved(MoveTemp(Other));
			Swap(Moved);
		}
		return *this;
	}

	TSharedPtr& operator=(decltype(nullptr)) { Reset(); return *this; }

	template <typename OtherType, typename DeleterType>
	TSharedPtr& operator=(SharedPointerInternals::FRawPtrProxy<OtherType, DeleterType>&& InRawPtrProxy)
	{
		TSharedPtr Copy(MoveTemp(InRawPtrProxy));
		Swap(Copy);
		return *this;
	}

	TSharedRef<ObjectType, Mode> ToSharedRef() const
	{
		checkf(IsValid(), TEXT("ToSharedRef called on a null shared pointer"));
		SharedPointerInternals::AddSharedReference(Controller);
		return TSharedRef<ObjectType, Mode>(Object, Controller);
	}

	ObjectType* Get() const { return Object; }
	explicit operator bool() const { return Object != nullptr; }
	bool IsValid() const { return Object != nullptr; }
	ObjectType& operator*() const { check(IsValid()); return *Object; }
	ObjectType* operator->() const { check(IsValid()); return Object; }
	void Reset() { TSharedPtr Empty; Swap(Empty); }
	int32 GetSharedReferenceCount() const { return Controller ? Controller->SharedReferenceCount : 0; }
	bool IsUnique() const { return GetSharedReferenceCount() == 1; }

private:
	template <class OtherType, ESPMode OtherMode> friend class TSharedRef;
	template <class OtherType, ESPMode OtherMode> friend class TSharedPtr;
	template <class OtherType, ESPMode OtherMode> friend class TWeakPtr;
	template <class OtherType, ESPMode OtherMode> friend class TSharedFromThis;

	// Adopts a controller whose shared count already includes this pointer.
	TSharedPtr(ObjectType* InObject, SharedPointerInternals::FReferenceControllerBase* InController) : Object(InObject), Controller(InController) {}

	void AddRef()
	{
		if (Controller)
		{
			SharedPointerInternals::AddSharedReference(Controller);
		}
	}

	void Release()
	{
		if (Controller)
		{
			SharedPointerInternals::ReleaseSharedReference(Controller);
		}
		Object = nullptr;
		Controller = nullptr;
	}

	void Swap(TSharedPtr& Other)
	{
		ObjectType* TempObject = Object;
		Object = Other.Object;
		Other.Object = TempObject;
		SharedPointerInternals::FReferenceControllerBase* TempController = Controller;
		Controller = Other.Controller;
		Other.Controller = TempController;
	}

	ObjectType* Object = nullptr;
	SharedPointerInternals::FReferenceControllerBase* Controller = nullptr;
};

// Non-owning observer of a shared object; Pin gives a shared pointer while the object lives.
template <class ObjectType, ESPMode Mode>
class TWeakPtr
{
public:
	using ElementType = ObjectType;

	TWeakPtr(decltype(nullptr) = nullptr) {}

	template <typename OtherType, typename = std::enable_if_t<std::is_convertible<OtherType*, ObjectType*>::value>>
	TWeakPtr(const TSharedRef<OtherType, Mode>& Other) : Object(Other.Object), Controller(Other.Controller) { AddRef(); }

	template <typename OtherType, typename = std::enable_if_t<std::is_convertible<OtherType*, ObjectType*>::value>>
	TWeakPtr(const TSharedPtr<OtherType, Mode>& Other) : Object(Other.Object), Controller(Other.Controller) { AddRef(); }

	TWeakPtr(const TWeakPtr& Other) : Object(Other.Object), Controller(Other.Controller) { AddRef(); }
	TWeakPtr(TWeakPtr&& Other) : Object(Other.Object), Controller(Other.Controller)
	{
		Other.Object = nullptr;
		Other.Controller = nullptr;
	}

	template <typename OtherType, typename = std::enable_if_t<std::is_convertible<OtherType*, ObjectType*>::value>>
	TWeakPtr(const TWeakPtr<OtherType, Mode>& Other) : Object(Other.Object), Controller(Other.Controller) { AddRef(); }

	~TWeakPtr() { Release(); }

	TWeakPtr& operator=(const TWeakPtr& Other)
	{
		TWeakPtr Copy(Other);
		Swap(Copy);
		return *this;
	}

	TWeakPtr& operator=(TWeakPtr&& Other)
	{
		if (this != &Other)
		{
			TWeakPtr Moved(MoveTemp(Other));
			Swap(Moved);
		}
		return *this;
	}

	TWeakPtr& operator=(decltype(nullptr)) { Reset(); return *this; }

	TSharedPtr<ObjectType, Mode> Pin() const
	{
		if (!IsValid())
		{
			return TSharedPtr<ObjectType, Mode>();
		}
		SharedPointerInternals::AddSharedReference(Controller);
		return TSharedPtr<ObjectType, Mode>(Object, Controller);
	}

	bool IsValid() const { return Object != nullptr && Controller && Controller->SharedReferenceCount > 0; }
	void Reset() { TWeakPtr Empty; Swap(Empty); }
	bool HasSameObject(const void* InOtherPtr) const { return Pin().Get() == InOtherPtr; }

	friend bool operator==(const TWeakPtr& A, const TWeakPtr& B) { return A.Pin().Get() == B.Pin().Get(); }
	friend bool operator!=(const TWeakPtr& A, const TWeakPtr& B) { return !(A == B); }
	friend uint32 GetTypeHash(const TWeakPtr& Ptr) { return PointerHash(Ptr.Object); }

private:
	template <class OtherType, ESPMode OtherMode> friend class TWeakPtr;
	template <class OtherType, ESPMode OtherMode> friend class TSharedFromThis;

	void AddRef()
	{
		if (Controller)
		{
			SharedPointerInternals::AddWeakReference(Controller);
		}
	}

	void Release()
	{
		if (Controller)
		{
			SharedPointerInternals::ReleaseWeakReference(Controller);
		}
		Object = nullptr;
		Controller = nullptr;
	}

	void Swap(TWeakPtr& Other)
	{
		ObjectType* TempObject = Object;
		Object = Other.Object;
		Other.Object = TempObject;
		SharedPointerInternals::FReferenceControllerBase* TempController = Controller;
		Controller = Other.Controller;
		Other.Controller = TempController;
	}

	ObjectType* Object = nullptr;
	SharedPointerInternals::FReferenceControllerBase* Controller = nullptr;
};

// Base for objects that hand out shared references to themselves. The object must already be owned by a
// shared pointer or reference (MakeShared, MakeShareable or a TSharedPtr/TSharedRef built from the raw pointer).
template <class ObjectType, ESPMode Mode>
class TSharedFromThis
{
public:
	TSharedRef<ObjectType, Mode> AsShared()
	{
		TSharedPtr<ObjectType, Mode> SharedThis(WeakThis.Pin());
		checkf(SharedThis.Get() == this, TEXT("AsShared called on an object that is not owned by a shared pointer"));
		return SharedThis.ToSharedRef();
	}

	TSharedRef<ObjectType const, Mode> AsShared() const
	{
		TSharedPtr<ObjectType const, Mode> SharedThis(WeakThis.Pin());
		checkf(SharedThis.Get() == this, TEXT("AsShared called on an object that is not owned by a shared pointer"));
		return SharedThis.ToSharedRef();
	}

	bool DoesSharedInstanceExist() const { return WeakThis.IsValid(); }

	template <class SharedPtrType, class OtherType>
	void UpdateWeakReferenceInternal(const SharedPtrType* InSharedPtr, OtherType* InObject) const
	{
		if (!WeakThis.IsValid())
		{
			TWeakPtr<ObjectType, Mode> NewWeak;
			NewWeak.Object = static_cast<ObjectType*>(InObject);
			NewWeak.Controller = InSharedPtr->Controller;
			SharedPointerInternals::AddWeakReference(NewWeak.Controller);
			WeakThis = MoveTemp(NewWeak);
		}
	}

protected:
	TSharedFromThis() = default;
	TSharedFromThis(const TSharedFromThis&) {}
	TSharedFromThis& operator=(const TSharedFromThis&) { return *this; }
	~TSharedFromThis() = default;

	template <class OtherType>
	static TSharedRef<OtherType, Mode> SharedThis(OtherType* ThisPtr)
	{
		return StaticCastSharedRef<OtherType>(ThisPtr->AsShared());
	}

	template <class OtherType>
	static TSharedRef<OtherType const, Mode> SharedThis(const OtherType* ThisPtr)
	{
		return StaticCastSharedRef<OtherType const>(ThisPtr->AsShared());
	}

private:
	mutable TWeakPtr<ObjectType, Mode> WeakThis;
};

template <typename InObjectType, ESPMode InMode = ESPMode::Fast, typename... InArgTypes>
TSharedRef<InObjectType, InMode> MakeShared(InArgTypes&&... Args)
{
	auto* Controller = new SharedPointerInternals::TIntrusiveReferenceController<InObjectType>(Forward<InArgTypes>(Args)...);
	InObjectType* Object = Controller->GetObjectPtr();
	TSharedRef<InObjectType, InMode> Result(Object, Controller);
	SharedPointerInternals::EnableSharedFromThis(&Result, Object, Object);
	return Result;
}

template <class ObjectType>
SharedPointerInternals::FRawPtrProxy<ObjectType> MakeShareable(ObjectType* InObject)
{
	return SharedPointerInternals::FRawPtrProxy<ObjectType>(InObject);
}

template <class ObjectType, class DeleterType>
SharedPointerInternals::FRawPtrProxy<ObjectType, std::decay_t<DeleterType>> MakeShareable(ObjectType* InObject, DeleterType&& InDeleter)
{
	return SharedPointerInternals::FRawPtrProxy<ObjectType, std::decay_t<DeleterType>>(InObject, Forward<DeleterType>(InDeleter));
}

template <class CastToType, class CastFromType, ESPMode Mode>
TSharedRef<CastToType, Mode> StaticCastSharedRef(TSharedRef<CastFromType, Mode> const& InSharedRef)
{
	return TSharedRef<CastToType, Mode>(InSharedRef, SharedPointerInternals::FStaticCastTag());
}

template <class CastToType, class CastFromType, ESPMode Mode>
TSharedPtr<CastToType, Mode> StaticCastSharedPtr(TSharedPtr<CastFromType, Mode> const& InSharedPtr)
{
	return TSharedPtr<CastToType, Mode>(InSharedPtr, SharedPointerInternals::FStaticCastTag());
}

template <class CastToType, class CastFromType, ESPMode Mode>
TSharedRef<CastToType, Mode> ConstCastSharedRef(TSharedRef<CastFromType, Mode> const& InSharedRef)
{
	return TSharedRef<CastToType, Mode>(InSharedRef, SharedPointerInternals::FConstCastTag());
}

template <class CastToType, class CastFromType, ESPMode Mode>
TSharedPtr<CastToType, Mode> ConstCastSharedPtr(TSharedPtr<CastFromType, Mode> const& InSharedPtr)
{
	return TSharedPtr<CastToType, Mode>(InSharedPtr, SharedPointerInternals::FConstCastTag());
}

template <class TypeA, class TypeB, ESPMode Mode>
bool operator==(const TSharedPtr<TypeA, Mode>& A, const TSharedPtr<TypeB, Mode>& B) { return A.Get() == B.Get(); }
template <class TypeA, class TypeB, ESPMode Mode>
bool operator!=(const TSharedPtr<TypeA, Mode>& A, const TSharedPtr<TypeB, Mode>& B) { return A.Get() != B.Get(); }
template <class TypeA, class TypeB, ESPMode Mode>
bool operator==(const TSharedRef<TypeA, Mode>& A, const TSharedRef<TypeB, Mode>& B) { return &A.Get() == &B.Get(); }
template <class TypeA, class TypeB, ESPMode Mode>
bool operator!=(const TSharedRef<TypeA, Mode>& A, const TSharedRef<TypeB, Mode>& B) { return &A.Get() != &B.Get(); }
template <class TypeA, class TypeB, ESPMode Mode>
bool operator==(const TSharedRef<TypeA, Mode>& A, const TSharedPtr<TypeB, Mode>& B) { return &A.Get() == B.Get(); }
template <class TypeA, class TypeB, ESPMode Mode>
bool operator==(const TSharedPtr<TypeA, Mode>& A, const TSharedRef<TypeB, Mode>& B) { return A.Get() == &B.Get(); }
template <class TypeA, ESPMode Mode>
bool operator==(const TSharedPtr<TypeA, Mode>& A, decltype(nullptr)) { return !A.IsValid(); }
template <class TypeA, ESPMode Mode>
bool operator!=(const TSharedPtr<TypeA, Mode>& A, decltype(nullptr)) { return A.IsValid(); }
template <class TypeA, ESPMode Mode>
bool operator==(decltype(nullptr), const TSharedPtr<TypeA, Mode>& A) { return !A.IsValid(); }
template <class TypeA, ESPMode Mode>
bool operator!=(decltype(nullptr), const TSharedPtr<TypeA, Mode>& A) { return A.IsValid(); }

template <class ObjectType, ESPMode Mode>
uint32 GetTypeHash(const TSharedPtr<ObjectType, Mode>& Ptr) { return PointerHash(Ptr.Get()); }
template <class ObjectType, ESPMode Mode>
uint32 GetTypeHash(const TSharedRef<ObjectType, Mode>& Ref) { return PointerHash(&Ref.Get()); }
