local field = GameObject("field"):AddComponent(InputField.__id)

fails("Argument missmatch, expect 1, got 2", field.DeactivateInputField, field, 1)
fails("Argument missmatch, expect 2, got 1", field.SetTextWithoutNotify, field)
fails("Bad type of argument 2", function() field.text = {} end)
fails("Bad type of argument 2", function() field.asteriskChar = "x" end)
fails("Bad type of argument 2", function() field.asteriskChar = 70000 end)
fails("Bad type of argument 2", field.MoveTextEnd, field, "yes")
fails("(System.Enum)", function() field.contentType = "Pin" end)

-- A nil receiver and nil event data fail inside with the null reference.
fails("NullReferenceException", field.ActivateInputField, nil)
fails("NullReferenceException", field.OnPointerClick, field, nil)
fails("NullReferenceException", field.OnPointerDown, field, nil)
fails("NullReferenceException", field.OnBeginDrag, field, nil)
fails("NullReferenceException", field.ProcessEvent, field, nil)
fails("NullReferenceException", field.OnUpdateSelected, field, nil)
