# One fixed step of the town's physics with the first map's colliders and fifteen walking
# characters (the world tests' scene; the support library comes from pooled_chat.cmake in a
# benchmark build without the tests).
zire_bench(bench_physics_step ${CMAKE_CURRENT_LIST_DIR}/PhysicsStepBench.cpp DEPS zire_client_world zire_test_support)
