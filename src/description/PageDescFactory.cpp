/*
 * Gives the abstract base of the page-description sources its empty constructor and destructor.
 */
#include "description/PageDescFactory.h"

PageDescFactory::PageDescFactory() {}

PageDescFactory::~PageDescFactory() {}
