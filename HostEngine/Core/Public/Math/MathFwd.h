/*
 * Declares the math structs so headers can name them without definitions.
 */
#pragma once

struct FVector;
struct FVector2D;
struct FVector4;
struct FRotator;
struct FQuat;
struct FTransform;
struct FMatrix;
struct FLinearColor;
struct FColor;
struct FBox2D;
struct FIntPoint;
struct FIntVector;
