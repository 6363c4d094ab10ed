// Registration of the business-logic classes (conditions, fixations,
// attendants, print-box tags) in an object factory.
//
// Contract: vemoprint_businesslogic_init(factory) registers each class's
// allocator under "Allocator" + class name, in the fixed row order of the
// .cpp. The factory owns the allocators afterwards. Call it once per new
// factory (start-up); a null factory does nothing.
#pragma once

class ObjectFactory;

void vemoprint_businesslogic_init(ObjectFactory* factory);
