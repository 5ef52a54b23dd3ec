/*
 * Gives the core math, colour and soft path structs a reflected form without defining them twice
 * in C++. The included headers supply the real types, while the block under !CPP repeats their
 * members with reflection markup.
 */
#pragma once

// Reflection descriptions of the core structs, which are declared natively in Core. Only the header tool reads the
// declarations below (it sees CPP as 0); they register the structs in /Script/CoreUObject for TBaseStructure.

#include "CoreTypes.h"
#include "Math/Box2D.h"
#include "Math/Color.h"
#include "Math/IntPoint.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Transform.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"
#include "UObject/ObjectMacros.h"
#include "UObject/SoftObjectPath.h"

#ifndef CPP
// An ordinary compile ends up with 1 and skips the block below, which would otherwise redefine the
// included structs. A value set beforehand is kept.
#define CPP 1
#endif

#if !CPP

// The compiler never compares these members with the native struct, so a renamed or retyped native
// member must be changed here by hand too.
USTRUCT(immutable, noexport, BlueprintType)
struct FVector
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	float X;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	float Y;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	float Z;
};

USTRUCT(immutable, noexport, BlueprintType)
struct FVector2D
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	float X;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	float Y;
};

USTRUCT(immutable, noexport, BlueprintType)
struct FRotator
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	float Pitch;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	float Yaw;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	float Roll;
};

USTRUCT(immutable, noexport, BlueprintType)
struct FQuat
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	float X;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	float Y;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	float Z;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	float W;
};

// Its members are themselves structs described in this block, so reflection can descend into them.
USTRUCT(immutable, noexport, BlueprintType)
struct FTransform
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	FQuat Rotation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	FVector Translation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	FVector Scale3D;
};

USTRUCT(immutable, noexport, BlueprintType)
struct FLinearColor
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	float R;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	float G;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	float B;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	float A;
};

// The channels are listed as B, G, R, A, unlike FLinearColor's R, G, B, A; do not assume that the
// two agree by position.
USTRUCT(immutable, noexport, BlueprintType)
struct FColor
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	uint8 B;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	uint8 G;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	uint8 R;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	uint8 A;
};

USTRUCT(immutable, noexport, BlueprintType)
struct FBox2D
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	FVector2D Min;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	FVector2D Max;

	// Reflected like the corners, so a saved or edited box carries its validity along with Min and
	// Max.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	bool bIsValid;
};

USTRUCT(immutable, noexport, BlueprintType)
struct FIntPoint
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	int32 X;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame)
	int32 Y;
};

// Unlike the structs above, it is not marked immutable, and its properties have no edit, Blueprint
// or SaveGame specifiers.
USTRUCT(noexport, BlueprintType)
struct FSoftObjectPath
{
	UPROPERTY()
	FName AssetPathName;

	UPROPERTY()
	FString SubPathString;
};

// Adds no members; it is registered as a struct of its own so that class paths keep a distinct
// type.
USTRUCT(noexport, BlueprintType)
struct FSoftClassPath : public FSoftObjectPath
{
};

#endif
