#include "UObject/SoftObjectPath.h"

#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/UObjectGlobals.h"

FSoftObjectPath::FSoftObjectPath(const UObject* Object)
{
	if (Object)
	{
		SetPath(Object->GetPathName());
	}
}

void FSoftObjectPath::SetPath(const FString& Path)
{
	FString Trimmed = Path.TrimStartAndEnd();
	int32 Quote = INDEX_NONE;
	if (Trimmed.EndsWith(TEXT("'")) && Trimmed.FindChar(TEXT('\''), Quote) && Quote < Trimmed.Len() - 1)
	{
		Trimmed = Trimmed.Mid(Quote + 1, Trimmed.Len() - Quote - 2);
	}
	// A zero byte would cut the asset name short and leave a path other than the one written.
	if (Trimmed.IsEmpty() || Trimmed == TEXT("None") || FCString::Strlen(*Trimmed) != Trimmed.Len())
	{
		Reset();
		return;
	}
	FString Asset;
	FString Sub;
	if (Trimmed.Split(TEXT(":"), &Asset, &Sub, ESearchCase::CaseSensitive))
	{
		AssetPathName = FName(*Asset);
		SubPathString = Sub;
		return;
	}
	AssetPathName = FName(*Trimmed);
	SubPathString.Empty();
}

FString FSoftObjectPath::ToString() const
{
	if (AssetPathName.IsNone())
	{
		return FString();
	}
	FString Result = AssetPathName.ToString();
	if (!SubPathString.IsEmpty())
	{
		Result += TEXT(":");
		Result += SubPathString;
	}
	return Result;
}

FString FSoftObjectPath::GetLongPackageName() const
{
	const FString Path = GetAssetPathString();
	int32 Dot = INDEX_NONE;
	return Path.FindLastChar(TEXT('.'), Dot) ? Path.Left(Dot) : Path;
}

FString FSoftObjectPath::GetAssetName() const
{
	const FString Path = GetAssetPathString();
	int32 Dot = INDEX_NONE;
	if (Path.FindLastChar(TEXT('.'), Dot))
	{
		return Path.Mid(Dot + 1);
	}
	int32 Slash = INDEX_NONE;
	return Path.FindLastChar(TEXT('/'), Slash) ? Path.Mid(Slash + 1) : Path;
}

UObject* FSoftObjectPath::ResolveObject() const
{
	if (IsNull())
	{
		return nullptr;
	}
	return StaticLoadObject(nullptr, nullptr, *ToString());
}

FSoftClassPath::FSoftClassPath(const UClass* Class)
	: FSoftObjectPath((const UObject*)Class)
{
}

UClass* FSoftClassPath::ResolveClass() const
{
	return ResolveClassChildOf(UObject::StaticClass());
}

UClass* FSoftClassPath::ResolveClassChildOf(const UClass* BaseClass) const
{
	return SoftClassPtrResolve_Internal(ResolveObject(), BaseClass);
}

UClass* SoftClassPtrResolve_Internal(UObject* Object, const UClass* BaseClass)
{
	UClass* Class = Cast<UClass>(Object);
	return Class && (BaseClass == nullptr || Class->IsChildOf(BaseClass)) ? Class : nullptr;
}

FSoftObjectPtr& FSoftObjectPtr::operator=(const UObject* Object)
{
	ObjectPath = FSoftObjectPath(Object);
	WeakPtr = Object;
	return *this;
}

UObject* FSoftObjectPtr::Get() const
{
	if (UObject* Cached = WeakPtr.Get())
	{
		return Cached;
	}
	if (ObjectPath.IsNull())
	{
		return nullptr;
	}
	UObject* Resolved = ObjectPath.ResolveObject();
	WeakPtr = Resolved;
	return Resolved;
}
