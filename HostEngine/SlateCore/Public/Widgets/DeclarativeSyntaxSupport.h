/*
 * Provides the syntax for declaring widgets: macros that generate a widget's named-argument
 * struct, and SNew and SAssignNew, which create a widget and construct it. Setters return the
 * arguments by reference, so calls chain on one temporary FArguments. TDecl creates the widget and
 * keeps the required arguments; its <<= applies the base arguments, calls Construct with the named
 * and required ones, and yields the finished widget. Slot properties refer into the temporary
 * arguments, so a declaration has to be completed within one expression.
 */
#pragma once

#include "CoreMinimal.h"
#include "Misc/Attribute.h"
#include "Layout/Visibility.h"
#include "Rendering/SlateRenderTransform.h"
#include "Widgets/SNullWidget.h"

#include <tuple>
#include <utility>

class SWidget;

// The named arguments every widget takes.
struct SLATECORE_API FSlateBaseNamedArgs
{
	TAttribute<FText> _ToolTipText;
	TAttribute<bool> _IsEnabled = true;
	TAttribute<EVisibility> _Visibility = EVisibility::Visible;
	float _RenderOpacity = 1.0f;
	TOptional<FSlateRenderTransform> _RenderTransform;
};

template <typename WidgetType>
struct TSlateBaseNamedArgs : public FSlateBaseNamedArgs
{
	typedef typename WidgetType::FArguments WidgetArgsType;

	WidgetArgsType& ToolTipText(const TAttribute<FText>& InToolTipText) { _ToolTipText = InToolTipText; return Me(); }
	WidgetArgsType& IsEnabled(const TAttribute<bool>& InIsEnabled) { _IsEnabled = InIsEnabled; return Me(); }
	WidgetArgsType& Visibility(const TAttribute<EVisibility>& InVisibility) { _Visibility = InVisibility; return Me(); }
	WidgetArgsType& RenderOpacity(float InRenderOpacity) { _RenderOpacity = InRenderOpacity; return Me(); }
	WidgetArgsType& RenderTransform(const TOptional<FSlateRenderTransform>& InTransform) { _RenderTransform = InTransform; return Me(); }

	// The cast is valid because SLATE_BEGIN_ARGS derives FArguments from this base with the same
	// widget type. Returning the derived type lets a base setter be followed by one of the
	// widget's own.
	WidgetArgsType& Me() { return *static_cast<WidgetArgsType*>(this); }
};

// A widget slot of named arguments that always holds a widget (the null widget until one is given).
struct TAlwaysValidWidget
{
	TSharedRef<SWidget> Widget = SNullWidget::NullWidget;
};

// Lets `.SlotName()[ Widget ]` fill a named slot and go on with the owner's arguments.
template <class DeclarationType>
struct NamedSlotProperty
{
	NamedSlotProperty(DeclarationType& InOwnerDeclaration, TAlwaysValidWidget& InSlotContent) : OwnerDeclaration(InOwnerDeclaration), SlotContent(InSlotContent) {}

	DeclarationType& operator[](const TSharedRef<SWidget>& InChild)
	{
		SlotContent.Widget = InChild;
		return OwnerDeclaration;
	}

	DeclarationType& OwnerDeclaration;
	TAlwaysValidWidget& SlotContent;
};

// Stops at the constructor's name, so the widget supplies the initialiser list and body itself,
// then its argument macros up to SLATE_END_ARGS.
#define SLATE_BEGIN_ARGS(WidgetType) \
	public: \
	struct FArguments : public TSlateBaseNamedArgs<WidgetType> \
	{ \
		typedef FArguments WidgetArgsType; \
		FArguments()

#define SLATE_END_ARGS() \
	};

// The field has no initialiser, so a float or bool the caller leaves out is indeterminate unless
// the FArguments constructor sets it.
#define SLATE_ARGUMENT(ArgType, ArgName) \
	ArgType _##ArgName; \
	WidgetArgsType& ArgName(ArgType InArg) \
	{ \
		_##ArgName = InArg; \
		return *this; \
	}

#define SLATE_ATTRIBUTE(AttrType, AttrName) \
	TAttribute<AttrType> _##AttrName; \
	WidgetArgsType& AttrName(const TAttribute<AttrType>& InAttribute) \
	{ \
		_##AttrName = InAttribute; \
		return *this; \
	}

// Keeps only the pointer, so the style must outlive every use of it; null means none was given.
#define SLATE_STYLE_ARGUMENT(ArgType, ArgName) \
	const ArgType* _##ArgName = nullptr; \
	WidgetArgsType& ArgName(const ArgType* InArg) \
	{ \
		_##ArgName = InArg; \
		return *this; \
	}

#define SLATE_NAMED_SLOT(DeclarationType, SlotName) \
	NamedSlotProperty<DeclarationType> SlotName() \
	{ \
		return NamedSlotProperty<DeclarationType>(*this, _##SlotName); \
	} \
	TAlwaysValidWidget _##SlotName;

// Puts operator[] on the arguments themselves, so SNew(Type)[ Child ] fills this slot. A second
// default slot in one FArguments would redeclare the operator and not compile.
#define SLATE_DEFAULT_SLOT(DeclarationType, SlotName) \
	SLATE_NAMED_SLOT(DeclarationType, SlotName) \
	DeclarationType& operator[](const TSharedRef<SWidget>& InChild) \
	{ \
		_##SlotName.Widget = InChild; \
		return *this; \
	}

// Panels: `+ SPanel::Slot()` adds a slot to the arguments; the panel takes ownership in Construct.
#define SLATE_SUPPORTS_SLOT(SlotType) \
	TArray<SlotType*> Slots; \
	WidgetArgsType& operator+(SlotType& SlotToAdd) \
	{ \
		Slots.Add(&SlotToAdd); \
		return *this; \
	}

namespace RequiredArgs
{
	// The arguments given to SNew after the widget type, handed to the widget's Construct after its named arguments.
	template <typename... ArgTypes>
	struct TRequiredArgs
	{
		explicit TRequiredArgs(ArgTypes&&... InArgs) : Args(std::forward<ArgTypes>(InArgs)...) {}

		template <class WidgetType>
		void CallConstruct(const TSharedRef<WidgetType>& OnWidget, const typename WidgetType::FArguments& WithNamedArgs) const
		{
			std::apply([&](const auto&... Unpacked) { OnWidget->Construct(WithNamedArgs, Unpacked...); }, Args);
		}

		// Decayed copies, not references: an int variable is stored as an int, a string literal as
		// a pointer. Construct receives them as const lvalues, so it cannot take one by non-const
		// reference.
		std::tuple<std::decay_t<ArgTypes>...> Args;
	};

	template <typename... ArgTypes>
	TRequiredArgs<ArgTypes...> MakeRequiredArgs(ArgTypes&&... InArgs)
	{
		return TRequiredArgs<ArgTypes...>(std::forward<ArgTypes>(InArgs)...);
	}
}

// A widget being declared: made at once, constructed when its named arguments are given with <<=.
template <class WidgetType, typename RequiredArgsPayloadType>
struct TDecl
{
	TDecl(const ANSICHAR* InType, const ANSICHAR*, int32, RequiredArgsPayloadType&& InRequiredArgs)
		: Widget(new WidgetType()), RequiredArgsPayload(MoveTemp(InRequiredArgs))
	{
		Widget->SetTypeOfWidget(FName(InType));
	}

	// Runs before <<=, so the caller's variable already refers to the widget while Construct
	// executes.
	template <class ExposeAsWidgetType>
	TDecl&& Expose(TSharedPtr<ExposeAsWidgetType>& OutVarToInit) &&
	{
		OutVarToInit = Widget;
		return MoveTemp(*this);
	}

	template <class ExposeAsWidgetType>
	TDecl&& Expose(TSharedRef<ExposeAsWidgetType>& OutVarToInit) &&
	{
		OutVarToInit = Widget;
		return MoveTemp(*this);
	}

	// The order matters: base arguments go in before Construct, which may read or override them,
	// and volatility is cached last because ComputeVolatility may depend on what Construct sets. A
	// shared reference already holds the widget, so Construct can share it.
	TSharedRef<WidgetType> operator<<=(const typename WidgetType::FArguments& InArgs) const
	{
		Widget->SWidgetConstruct(InArgs);
		RequiredArgsPayload.CallConstruct(Widget, InArgs);
		Widget->CacheVolatility();
		return Widget;
	}

	TSharedRef<WidgetType> Widget;
	RequiredArgsPayloadType RequiredArgsPayload;
};

template <class WidgetType, typename RequiredArgsPayloadType>
TDecl<WidgetType, RequiredArgsPayloadType> MakeTDecl(const ANSICHAR* InType, const ANSICHAR* InFile, int32 OnLine, RequiredArgsPayloadType&& InRequiredArgs)
{
	return TDecl<WidgetType, RequiredArgsPayloadType>(InType, InFile, OnLine, Forward<RequiredArgsPayloadType>(InRequiredArgs));
}

// The <<= binds more loosely than the dots, brackets and plus signs written after the macro, so
// the whole chain builds the FArguments before the widget is constructed from it.
#define SNew(WidgetType, ...) \
	MakeTDecl<WidgetType>(#WidgetType, __FILE__, __LINE__, RequiredArgs::MakeRequiredArgs(__VA_ARGS__)) <<= typename WidgetType::FArguments()

#define SAssignNew(ExposeAs, WidgetType, ...) \
	MakeTDecl<WidgetType>(#WidgetType, __FILE__, __LINE__, RequiredArgs::MakeRequiredArgs(__VA_ARGS__)).Expose(ExposeAs) <<= typename WidgetType::FArguments()
