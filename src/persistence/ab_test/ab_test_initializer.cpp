#include "persistence/ab_test/ab_test_initializer.h"

#include "persistence/ab_test/ab_test.h"

void ABTestInitializer::InitializeModule() {
    ABTest::Initialize();
    OnSuccess();
}

bool ABTestInitializer::IsModuleInitialized() const {
    return ABTest::IsInitialized();
}
