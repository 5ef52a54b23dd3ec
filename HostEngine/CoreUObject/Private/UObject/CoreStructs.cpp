/*
 * Connects core math and path types to their reflection data: TBaseStructure<T>::Get forwards to
 * the construct function of that type and returns the UScriptStruct it yields. No pointer is kept
 * here, so each request goes through the construct function.
 */
#include "UObject/Class.h"

#include "UObject/NoExportTypes.h"

// The construct functions the header tool generates from UObject/NoExportTypes.h.
UScriptStruct* Z_Construct_UScriptStruct_FVector();
// These declarations stand at global scope and must match the generated functions by name, or the
// program will not link.
UScriptStruct* Z_Construct_UScriptStruct_FVector2D();
UScriptStruct* Z_Construct_UScriptStruct_FRotator();
UScriptStruct* Z_Construct_UScriptStruct_FQuat();
UScriptStruct* Z_Construct_UScriptStruct_FTransform();
UScriptStruct* Z_Construct_UScriptStruct_FLinearColor();
UScriptStruct* Z_Construct_UScriptStruct_FColor();
UScriptStruct* Z_Construct_UScriptStruct_FBox2D();
UScriptStruct* Z_Construct_UScriptStruct_FIntPoint();
UScriptStruct* Z_Construct_UScriptStruct_FSoftObjectPath();
UScriptStruct* Z_Construct_UScriptStruct_FSoftClassPath();

// Supporting a further type takes its entry in the header, a declaration above and a
// specialisation here. The type in the angle brackets and the one in the function name have to
// agree, since the compiler cannot notice a mix-up: the return type is the same throughout.
UScriptStruct* TBaseStructure<FVector>::Get() { return Z_Construct_UScriptStruct_FVector(); }
UScriptStruct* TBaseStructure<FVector2D>::Get() { return Z_Construct_UScriptStruct_FVector2D(); }
UScriptStruct* TBaseStructure<FRotator>::Get() { return Z_Construct_UScriptStruct_FRotator(); }
UScriptStruct* TBaseStructure<FQuat>::Get() { return Z_Construct_UScriptStruct_FQuat(); }
UScriptStruct* TBaseStructure<FTransform>::Get() { return Z_Construct_UScriptStruct_FTransform(); }
UScriptStruct* TBaseStructure<FLinearColor>::Get() { return Z_Construct_UScriptStruct_FLinearColor(); }
UScriptStruct* TBaseStructure<FColor>::Get() { return Z_Construct_UScriptStruct_FColor(); }
UScriptStruct* TBaseStructure<FBox2D>::Get() { return Z_Construct_UScriptStruct_FBox2D(); }
UScriptStruct* TBaseStructure<FIntPoint>::Get() { return Z_Construct_UScriptStruct_FIntPoint(); }
UScriptStruct* TBaseStructure<FSoftObjectPath>::Get() { return Z_Construct_UScriptStruct_FSoftObjectPath(); }
UScriptStruct* TBaseStructure<FSoftClassPath>::Get() { return Z_Construct_UScriptStruct_FSoftClassPath(); }
