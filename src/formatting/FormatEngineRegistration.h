// Registration of the formatting engine's own classes in an object factory.
//
// Contract: vemoprint_formatting_init(factory) registers, in this order, the
// allocators of the conditions Bedingung_istWahr, Bedingung_istGesetzt,
// Bedingung_arithmetisch, Bedingung_variablenWert, Bedingung_einmaligWahr,
// of FormatFinder, of the template tree FormatTemplateTreeIndexed, the
// renderer FormatTemplateRendererIndexed, the update strategies
// FormatTemplateUpdateStrategyIndexed, ...Field, ...Set, the select strategies
// FormatTemplateSelectStrategyField, ...Indexed, ...Set and, last, of
// IteratorAttendantDebug, each under "Allocator" + class name. The factory owns the allocators afterwards. Call
// it once per new factory (start-up); a null factory does nothing.
#pragma once

class ObjectFactory;

void vemoprint_formatting_init(ObjectFactory* factory);
