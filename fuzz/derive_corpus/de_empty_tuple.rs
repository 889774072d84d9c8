struct Nothing();
