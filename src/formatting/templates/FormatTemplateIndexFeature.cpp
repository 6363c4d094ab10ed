/*
 * Holds a property name and its basic type, both copied at construction and without setters, so
 * the getters answer the same for the object's lifetime.
 */
#include "formatting/templates/FormatTemplateIndexFeature.h"

FormatTemplateIndexFeature::FormatTemplateIndexFeature(const std::string& featureName,
                                                       vemo_print_basic_type_id_t featureType)
    : name(featureName), type(featureType) {}

FormatTemplateIndexFeature::~FormatTemplateIndexFeature() {}

std::string FormatTemplateIndexFeature::getName() const { return name; }

vemo_print_basic_type_id_t FormatTemplateIndexFeature::getType() const { return type; }
